# Runs velmora-sim over every battle type; fails on a violation, a stall or a bad exit.
foreach(run "2;war;4000;11" "3;war;1000;12" "3;cycle;1000;13" "4;war;1000;14" "4;cycle;1000;15"
            "4;team;1000;16")
  list(GET run 0 seats)
  list(GET run 1 battle)
  list(GET run 2 matches)
  list(GET run 3 seed)
  execute_process(COMMAND ${SIM} --seats ${seats} --battle ${battle} --matches ${matches}
                          --seed ${seed}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  message(STATUS "${seats} seats ${battle}: ${output}")
  if(NOT result EQUAL 0 OR output MATCHES "stalled=" OR NOT output MATCHES "violations=0 ")
    message(FATAL_ERROR "velmora-sim failed (${result}) for ${seats} seats ${battle}:\n"
                        "${output}${errors}")
  endif()
endforeach()
