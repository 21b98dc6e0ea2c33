#include "shell/expert_turns.h"

#include <chrono>
#include <future>
#include <random>

#include "platform/cues.h"
#include "platform/loop.h"
#include "profiles/settings.h"
#include "rules/expert_player.h"
#include "rules/match.h"
#include "shell/shell_state.h"
#include "shell/timer_names.h"

namespace vlm {

// The most the worker thinks about one action: well inside the computer's pause, so a slow
// machine still keeps its rhythm (the search stops early with what it has found).
constexpr std::chrono::milliseconds ThinkingBudget{400};

// The worker's own copy of the match, so the board's match is never read off the loop's thread.
struct ExpertTurns::Job {
  Job(const Match& match, std::uint64_t asked, std::uint64_t seed)
      : copy(match, quiet, unusedDeck), position(asked) {
    answer = std::async(std::launch::async, [this, seed] {
      ExpertBudget budget;
      budget.Deadline = std::chrono::steady_clock::now() + ThinkingBudget;
      return ExpertAction(copy, seed, budget);
    });
  }
  MatchEvents quiet;
  SeededRandom unusedDeck{0};  // the Expert's look-ahead deals from decks of its own
  const Match copy;
  const std::uint64_t position;
  std::future<Action> answer;  // last, so that it is waited for before the copy goes
};

ExpertTurns::ExpertTurns(Parts parts) : p_(std::move(parts)), seed_(std::random_device{}()) {}

ExpertTurns::~ExpertTurns() = default;

void ExpertTurns::TurnStarted() {
  ++position_;
  waiting_ = false;
  acted_ = false;
  ready_.reset();
}

bool ExpertTurns::TakesTurn(int seat) {
  if (!p_.settings.Expert) return false;
  const Match& match = p_.match;
  if (match.MatchOver || match.CurrentSeat != seat) return true;
  if (ready_) {
    const Action action = *ready_;
    Act(action);
  } else {
    waiting_ = true;
    if (!job_) Think();
  }
  return true;
}

void ExpertTurns::Think() {
  job_ = std::make_unique<Job>(p_.match, position_, seed_++);
  p_.loop.SetEnabled(kTimerExpert, true);
}

void ExpertTurns::LookForAnswer() {
  if (!job_) {
    p_.loop.SetEnabled(kTimerExpert, false);
    return;
  }
  if (job_->answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const Action action = job_->answer.get();
  const bool current = job_->position == position_;
  job_.reset();
  p_.loop.SetEnabled(kTimerExpert, false);
  if (!current) {
    if (waiting_) Think();  // asked about a newer position meanwhile
    return;
  }
  if (waiting_) {
    waiting_ = false;
    Act(action);
  } else {
    ready_ = action;
  }
}

void ExpertTurns::Act(const Action& action) {
  ready_.reset();
  const Match& match = p_.match;
  Loop& loop = p_.loop;
  if (match.MatchOver || match.CurrentSeat != action.Seat) return;
  if (action.Kind == ActionKind::EndTurn || !p_.submit(action).Applied) {
    if (acted_) {
      p_.endTurn();  // its last action's pause is over: the turn ends now
      return;
    }
    // A pass is said and heard, so the player knows the computer has not stalled, and lasts
    // the computer's pause.
    p_.state.AddLine(match.Player[action.Seat].PlayerName + " passes");
    p_.cues.Play(cue::SoftClick);
    loop.SetEnabled(kTimerCompEndTurn, true);
    return;
  }
  acted_ = true;
  ++position_;
  if (match.MatchOver) {
    loop.SetEnabled(kTimerCompEndTurn, true);  // the end-turn button comes back after the pause
    return;
  }
  // The next move is thought during the pause after this one.
  loop.SetEnabled(kTimerPlayAgain, true);
  if (!job_) Think();
}

}  // namespace vlm
