// The Expert computer's turns in a single-player duel: it thinks on a worker thread while the
// board goes on drawing, and its actions reach the match through the door with the classic
// computer's 1.5 s pauses after them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "rules/action.h"

namespace vlm {

class CuePlayer;
class Loop;
class Match;
struct GameSettings;
struct ShellState;

// While the worker thinks, the loop looks for its answer every 10 ms (and not otherwise).
inline constexpr const char* kTimerExpert = "TimerExpert";

class ExpertTurns {
 public:
  // What the Expert's turns use of the game: the match as a view, with the computer's actions
  // through the rules' door and the end of its turn once its last pause is over; the setting that
  // chooses it; the loop's timers (its look for the worker's answer, the computer's pauses); the
  // pass's message line and cue.
  struct Parts {
    const Match& match;
    std::function<ActionResult(const Action&)> submit;
    std::function<void()> endTurn;
    const GameSettings& settings;
    Loop& loop;
    ShellState& state;
    const CuePlayer& cues;
  };
  explicit ExpertTurns(Parts parts);
  ~ExpertTurns();  // waits for a worker still thinking
  ExpertTurns(const ExpertTurns&) = delete;
  ExpertTurns& operator=(const ExpertTurns&) = delete;

  // A turn started or a match began: whatever was thought before is out of date.
  void TurnStarted();
  // The computer of `seat` is to move (its turn starts, or the pause after its action ran out).
  // False when the setting is off: the classic computer moves. Otherwise the Expert acts on what
  // it thought during the pause, or starts thinking and acts when the answer comes.
  bool TakesTurn(int seat);
  // The loop's timer: takes the worker's answer when it has come.
  void LookForAnswer();

 private:
  struct Job;
  void Think();
  void Act(const Action& action);

  Parts p_;
  std::unique_ptr<Job> job_;  // the worker thinking, if any
  // Counts the positions the Expert acts in: an answer for an older one is dropped.
  std::uint64_t position_ = 0;
  bool waiting_ = false;         // the computer's move waits for the worker's answer
  bool acted_ = false;           // the Expert has played or discarded in this turn
  std::optional<Action> ready_;  // the answer for the current position, thought ahead
  std::uint64_t seed_;
};

}  // namespace vlm
