# The lobby: the hidden-text cipher, the settings and passwords without a server, and the
# statements against a throwaway MariaDB server of the tests' own (fixture lobby_server).
add_executable(lobby_tests
  ${CMAKE_CURRENT_LIST_DIR}/hidden_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_config_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_password_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_unreachable_test.cpp
)
target_include_directories(lobby_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(lobby_tests PRIVATE velmora_lobby velmora_testkit GTest::gtest_main)
gtest_discover_tests(lobby_tests)

# Other tests that need a lobby server require the fixture lobby_server, pass this folder in
# VELMORA_TEST_LOBBY_DIR and use tests/net/lobby_test_server.h.
set(VELMORA_TEST_LOBBY_DIR ${CMAKE_BINARY_DIR}/lobby-test-server CACHE INTERNAL
    "Data folder of the tests' throwaway lobby server")
add_test(NAME lobby_server.start
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lobby_fixture.sh start ${VELMORA_TEST_LOBBY_DIR})
add_test(NAME lobby_server.stop
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lobby_fixture.sh stop ${VELMORA_TEST_LOBBY_DIR})
set_tests_properties(lobby_server.start PROPERTIES FIXTURES_SETUP lobby_server TIMEOUT 180)
set_tests_properties(lobby_server.stop PROPERTIES FIXTURES_CLEANUP lobby_server TIMEOUT 120)

add_executable(lobby_server_tests
  ${CMAKE_CURRENT_LIST_DIR}/lobby_attack_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lobby_worker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session_lobby_test.cpp
)
target_include_directories(lobby_server_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(lobby_server_tests PRIVATE velmora_lobby velmora_net GTest::gtest_main)
target_compile_definitions(lobby_server_tests PRIVATE
                           VELMORA_LOBBY_SCRIPT="${PROJECT_SOURCE_DIR}/scripts/lobby-server.sh")
gtest_discover_tests(lobby_server_tests
  PROPERTIES FIXTURES_REQUIRED lobby_server
             ENVIRONMENT "VELMORA_TEST_LOBBY_DIR=${VELMORA_TEST_LOBBY_DIR}")

# The stored-text tool: known answers both ways, and a usage error for anything else.
if(TARGET velmora-lobbytext)
  add_test(NAME lobbytext.encode COMMAND velmora-lobbytext encode velmora)
  set_tests_properties(lobbytext.encode PROPERTIES PASS_REGULAR_EXPRESSION "^c63\\+JK3Z\\+g==\n$")
  add_test(NAME lobbytext.decode COMMAND velmora-lobbytext decode "RKb8brGLuY8FjUBbiKyF")
  set_tests_properties(lobbytext.decode PROPERTIES
                       PASS_REGULAR_EXPRESSION "^Ann's \"game\"; \\\\\n$")
  add_test(NAME lobbytext.usage COMMAND velmora-lobbytext encipher velmora)
  set_tests_properties(lobbytext.usage PROPERTIES WILL_FAIL TRUE)
endif()
