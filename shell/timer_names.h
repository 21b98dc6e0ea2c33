// The names of the main window's timers on the loop, for the parts that start and stop them.
#pragma once

namespace vlm {

inline constexpr const char* kTimerBuild = "TimerBuild";
inline constexpr const char* kTimerScore = "TimerScore";
inline constexpr const char* kTimerChat = "TimerChat";
inline constexpr const char* kTimerPlayAgain = "TimerPlayAgain";
inline constexpr const char* kTimerCompEndTurn = "TimerCompEndTurn";
// The network session's next deadline (a silent connection), one shot.
inline constexpr const char* kTimerNet = "TimerNet";

}  // namespace vlm
