#include "sim/simulator.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "rules/expert_player.h"
#include "rules/match.h"
#include "sim/invariants.h"
#include "sim/trace.h"

namespace vlm::sim {

namespace {

// Chances of the random player, in percent.
constexpr int EndTurnAtOnceChance = 10;  // ends a turn without doing anything
constexpr int PlayChance = 85;           // plays when a card is playable
constexpr int DiscardChance = 40;        // discards when it does not play

// The draws of one match, started anew for every match.
using MatchRandom = SeededRandom;

// Every match has a seed of its own, drawn from the run's seed and its number, so that it plays
// the same whichever thread plays it and whatever was played before.
std::uint64_t MatchSeed(std::uint64_t seed, long match) {
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (static_cast<std::uint64_t>(match) + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

class Simulation : public MatchEvents {
 public:
  // Writes its trace, if the run has one, to `trace`.
  Simulation(const SimConfig& config, std::ostream* trace)
      : config_(config), trace_(trace), setup_(Setup()), match_(*this, deckRandom_) {
    match_.SetScoreFilePath("");  // never a player's score file
    if (config.guard) match_.GuardState();
  }

  // Plays matches first .. last - 1 of the run.
  SimTotals Run(long first, long last) {
    for (long k = first; k < last; ++k) PlayMatch(k);
    totals_.outsideChanges = match_.OutsideChanges();
    totals_.outsideFound = match_.OutsideChangesFound();
    return totals_;
  }

  // --- MatchEvents -------------------------------------------------------------------------
  bool WantsChatLines() const override { return false; }  // the trace records every move
  void CardDealt(int seat, int slot, int cardId) override { drawn_ = {seat, slot, cardId}; }

  void TurnStarted(int /*seat*/) override {
    ++totals_.turns;
    ++turnsThisMatch_;
    match_.CountSecond();  // each turn stands for a second on the board, for the score
    CheckTurnStart("end of turn");
    Write([&] {
      return Json{{"ev", "end_turn"},
                  {"seat", endingSeat_},
                  {"drawn", DrawnJson()},
                  {"state", StateJson(match_)}};
    });
    drawn_.reset();
  }

  // The computer's two timers, which the simulation runs at once (DriveComputerTimers).
  void StartTimerPlayAgain() override { playAgainOn_ = true; }
  void StartTimerCompEndTurn() override { compEndTurnOn_ = true; }

  void ComputerMoveDone(int slot, bool played) override {
    if (slot < 0) {
      Write([&] { return Json{{"ev", "pass"}, {"seat", match_.CurrentSeat}, {"by", "computer"}}; });
      CheckAction(-1, -1, "computer pass");
    } else if (played) {
      RecordPlay(slot, "computer");
    } else {
      RecordDiscard(slot, "computer");
    }
  }

 private:
  void PlayMatch(long k) {
    currentMatch_ = k;  // names the match in the violations found from its start on
    const std::uint64_t seed = MatchSeed(config_.seed, k);
    MatchRandom::RestartBoth(deckRandom_, seed, policyRandom_, seed ^ 0x9e3779b97f4a7c15ULL);
    match_.ResetSeats();
    match_.Start(setup_);
    turnsThisMatch_ = 0;
    endReported_ = false;
    drawn_.reset();
    CheckTurnStart("start");
    Write([&] {
      return Json{{"ev", "start"},
                  {"match", k},
                  {"seats", config_.seats},
                  {"battle", BattleName(match_.BattleType)},
                  {"state", StateJson(match_)}};
    });

    while (!match_.MatchOver && turnsThisMatch_ < MaxTurns) {
      PlayTurn();
      if (match_.MatchOver) break;
      EndTurn();
      DriveComputerTimers();
    }
    CheckEnd();
    ++totals_.matches;
    if (match_.MatchOver) {
      if (match_.MatchWinner == 0 || match_.MatchWinner == 1) ++totals_.wins[match_.MatchWinner];
      ReportEnd();
    } else {
      ++totals_.stalled;
    }
  }

  // A duel: the chosen players, by default a random one against the computer; larger matches
  // seat random players only.
  MatchSetup Setup() const {
    const bool duel = config_.seats == 2;
    std::vector<std::pair<std::string, int>> seats;
    for (int s = 0; s < config_.seats; ++s)
      seats.emplace_back("Player " + std::to_string(s + 1), s);
    if (duel) {
      MatchSetup setup = SinglePlayerSetup(seats[0].first, 0, 1);
      // Only the classic computer moves by itself; the simulator plays any other seat 1.
      setup.Seats[1].Computer = config_.opponent == Policy::Computer;
      return setup;
    }
    MatchSetup setup = HumanSeatsSetup(PlayMode::HotSeat, seats);
    ChooseBattle(setup, config_.battle);
    return setup;
  }

  bool Chance(int percent) { return policyRandom_.Below(100) < percent; }

  Policy PolicyOf(int seat) const {
    if (config_.seats != 2) return Policy::Random;
    return seat == 0 ? config_.player : config_.opponent;
  }

  // The current seat's turn up to its end, which EndTurn then makes. The classic computer of
  // seat 1 has moved by itself at its turn start.
  void PlayTurn() {
    switch (PolicyOf(match_.CurrentSeat)) {
      case Policy::Random:
        PlayRandomTurn();
        break;
      case Policy::Expert:
        PlayExpertTurn();
        break;
      case Policy::First:
        PlayFirstAffordableTurn();
        break;
      case Policy::Computer:
        if (match_.CurrentSeat == 0) PlayClassicTurnInSeat0();
        break;
    }
  }

  // The classic computer always plays seat 1: in seat 0 it moves in the duel seen from the other
  // chair, and its move is made here, again after a play-again card, as its timers would.
  void PlayClassicTurnInSeat0() {
    struct MoveCatcher : MatchEvents {
      int slot = -1;
      bool played = false;
      void ComputerMoveDone(int s, bool p) override { slot = s, played = p; }
    };
    for (int step = 0; step < MaxStepsPerTurn && !match_.MatchOver; ++step) {
      MoveCatcher caught;
      SeededRandom unused(0);
      Match mirror(match_, Match::SwappedDuel{}, caught, unused);
      mirror.ComputerMove();
      const int slot = caught.slot;
      if (slot < 0) {
        Write([&] { return Json{{"ev", "pass"}, {"seat", 0}, {"by", "computer"}}; });
        return;
      }
      if (!caught.played) {
        if (Act(ActionKind::DiscardSlot, slot, "discard")) RecordDiscard(slot, "computer");
        return;
      }
      if (!Act(ActionKind::PlaySlot, slot, "play")) return;
      RecordPlay(slot, "computer");
      if (!match_.Hand[0][slot].PlayAgain) return;
    }
  }

  // The Expert's actions one at a time, as the game asks for them, until it ends its turn.
  void PlayExpertTurn() {
    for (int step = 0; step < MaxStepsPerTurn && !match_.MatchOver; ++step) {
      const std::uint64_t seed = config_.seed ^ (std::uint64_t(currentMatch_) << 32) ^
                                 (std::uint64_t(turnsThisMatch_) << 8) ^ std::uint64_t(step);
      const Action action = ExpertAction(match_, seed);
      const int slot = action.Value;
      if (action.Kind == ActionKind::EndTurn) return;
      if (action.Kind == ActionKind::PlaySlot) {
        if (!Act(ActionKind::PlaySlot, slot, "play")) return;
        RecordPlay(slot, "expert");
      } else if (action.Kind == ActionKind::DiscardSlot) {
        if (!Act(ActionKind::DiscardSlot, slot, "discard")) return;
        RecordDiscard(slot, "expert");
      } else {
        Violation("the Expert asked for an action a duel has no use for");
        return;
      }
    }
  }

  // The lowest slot it can pay for, as long as the hand is not locked.
  void PlayFirstAffordableTurn() {
    while (!match_.MatchOver) {
      int slot = 0;
      while (slot < HandSize &&
             match_.Check({ActionKind::PlaySlot, match_.CurrentSeat, slot}) != Refusal::None) {
        ++slot;
      }
      if (slot == HandSize || !PlayRandomCard(slot, "first")) return;
    }
  }

  template <typename Wanted>
  int RandomSlot(Wanted wanted) {
    int candidates[HandSize];
    int count = 0;
    // Without a branch on the slots, which follow no pattern the processor could guess.
    for (int slot = 0; slot < HandSize; ++slot) {
      candidates[count] = slot;
      count += wanted(match_.Hand[match_.CurrentSeat][slot]) ? 1 : 0;
    }
    return count == 0 ? -1 : candidates[policyRandom_.Below(count)];
  }

  // Plays cards while it can and likes to, maybe discards one, and leaves the ending to EndTurn.
  void PlayRandomTurn() {
    if (Chance(EndTurnAtOnceChance)) return;
    while (!match_.MatchOver) {
      const int slot = RandomSlot([](const Card& c) { return !c.SlotEmpty & !c.Locked; });
      if (slot < 0 || !Chance(PlayChance)) break;
      if (!PlayRandomCard(slot, "random")) break;
    }
    if (match_.MatchOver || !Chance(DiscardChance)) return;
    const int slot = RandomSlot([](const Card& c) { return !c.SlotEmpty & c.Discardable; });
    if (slot < 0) return;
    if (!Act(ActionKind::DiscardSlot, slot, "discard")) return;
    RecordDiscard(slot, "random");
  }

  // Returns false when the card could not be played (no enemy to choose).
  bool PlayRandomCard(int slot, const char* by) {
    if (!Act(ActionKind::PlaySlot, slot, "play")) return false;
    if (match_.AwaitingTarget) {
      int enemies[SeatSlots];
      int count = 0;
      for (int s = 0; s < match_.SeatCount; ++s) {
        if (match_.IsEnemy(s)) enemies[count++] = s;
      }
      if (count == 0) {
        Act(ActionKind::TakeBack, 0, "take back");
        return false;
      }
      if (!Act(ActionKind::ChooseTarget, enemies[policyRandom_.Below(count)], "target")) {
        return false;
      }
    }
    RecordPlay(slot, by);
    return true;
  }

  void EndTurn() {
    endingSeat_ = match_.CurrentSeat;
    Act(ActionKind::EndTurn, endingSeat_, "end of turn");
  }

  // The random player's action for the current seat, through the rules' door. The player only
  // asks for what the rules allow, so a refusal is a fault of the door and counts as a violation.
  bool Act(ActionKind kind, int value, const char* what) {
    const ActionResult result = match_.Apply({kind, match_.CurrentSeat, value});
    if (!result.Applied) {
      Violation(std::string("the rules refused a ") + what +
                " they allow: " + RefusalText(result.Why));
    }
    return result.Applied;
  }

  // The work of the computer's two timers, done at once.
  void DriveComputerTimers() {
    while (!match_.MatchOver) {
      if (playAgainOn_) {
        playAgainOn_ = false;
        match_.TimerPlayAgainFired(true);
      } else if (compEndTurnOn_) {
        compEndTurnOn_ = false;
        endingSeat_ = match_.CurrentSeat;
        match_.TimerCompEndTurnFired();
      } else {
        break;
      }
    }
    playAgainOn_ = compEndTurnOn_ = false;
  }

  void RecordPlay(int slot, const char* by) {
    ++totals_.plays;
    const int seat = match_.CurrentSeat;
    const Card& card = match_.Hand[seat][slot];
    CheckAction(seat, slot, "play");
    Write([&] {
      return Json{{"ev", "play"},
                  {"seat", seat},
                  {"slot", slot},
                  {"card", card.CardId},
                  {"target", card.NeedsTarget ? match_.TargetSeat : -1},
                  {"by", by},
                  {"state", StateJson(match_)}};
    });
    ReportEnd();
  }

  void RecordDiscard(int slot, const char* by) {
    const int seat = match_.CurrentSeat;
    CheckAction(-1, slot, "discard");
    Write([&] {
      return Json{{"ev", "discard"}, {"seat", seat},
                  {"slot", slot},    {"card", match_.Hand[seat][slot].CardId},
                  {"by", by},        {"state", StateJson(match_)}};
    });
  }

  Json DrawnJson() const {
    if (!drawn_) return nullptr;
    return {{"seat", drawn_->seat}, {"slot", drawn_->slot}, {"card", drawn_->card}};
  }

  void ReportEnd() {
    if (!match_.MatchOver || endReported_) return;
    endReported_ = true;
    Write([&] {
      return Json{{"ev", "end"},
                  {"match", currentMatch_},
                  {"winner", match_.MatchWinner},
                  {"mate", match_.MatchWinnerMate},
                  {"score", match_.MatchScore}};
    });
  }

  // The whole match at the start of a match and of every turn.
  void CheckTurnStart(const char* after) {
    broken_.clear();
    checker_.CheckTurnStart(match_, broken_);
    Report(after);
  }

  void CheckEnd() {
    broken_.clear();
    checker_.CheckAll(match_, -1, broken_);
    Report("end of match");
  }

  // After an action within a turn, what it can change, unless every check is to be whole;
  // actingSeat is the seat held to the stock limit, emptied the slot played or discarded.
  void CheckAction(int actingSeat, int emptied, const char* after) {
    broken_.clear();
    if (config_.wholeChecks) {
      checker_.CheckAll(match_, actingSeat, broken_);
    } else {
      checker_.CheckAction(match_, actingSeat, emptied, broken_);
    }
    Report(after);
  }

  void Report(const char* after) {
    if (broken_.empty()) return;
    for (const std::string& text : broken_) Violation("after " + std::string(after) + ": " + text);
  }

  void Violation(const std::string& text) {
    ++totals_.violations;
    if (totals_.firstViolations.size() < ViolationsKept) {
      totals_.firstViolations.push_back("match " + std::to_string(currentMatch_) + " turn " +
                                        std::to_string(turnsThisMatch_) + " " + text);
    }
  }

  // Builds the event only when a trace is written: the state is large and most runs have none.
  template <typename MakeEvent>
  void Write(MakeEvent make) {
    if (trace_) *trace_ << Json(make()).dump() << '\n';
  }

  const SimConfig& config_;
  std::ostream* trace_;
  const MatchSetup setup_;  // every match of the run seats the same players
  MatchRandom deckRandom_{0};
  MatchRandom policyRandom_{0};
  Match match_;
  SimTotals totals_;
  long currentMatch_ = 0;
  int turnsThisMatch_ = 0;
  int endingSeat_ = 0;
  bool endReported_ = false;
  bool playAgainOn_ = false;
  bool compEndTurnOn_ = false;
  struct Drawn {
    int seat, slot, card;
  };
  std::optional<Drawn> drawn_;  // the card the turn start dealt, if any
  InvariantChecker checker_;
  std::vector<std::string> broken_;
};

}  // namespace

namespace {

void Add(SimTotals& into, const SimTotals& part) {
  into.matches += part.matches;
  into.plays += part.plays;
  into.turns += part.turns;
  into.violations += part.violations;
  into.stalled += part.stalled;
  into.wins[0] += part.wins[0];
  into.wins[1] += part.wins[1];
  into.outsideChanges += part.outsideChanges;
  into.outsideFound.insert(into.outsideFound.end(), part.outsideFound.begin(),
                           part.outsideFound.end());
  for (const std::string& text : part.firstViolations)
    if (into.firstViolations.size() < ViolationsKept) into.firstViolations.push_back(text);
}

// Matches are handed to the threads in blocks of this many, and the blocks' results (totals and
// trace) are taken in the order of the matches.
constexpr long BlockMatches = 16;

}  // namespace

SimTotals RunMatches(const SimConfig& config) {
  const long blocks = (config.matches + BlockMatches - 1) / BlockMatches;
  const int jobs = static_cast<int>(std::min<long>(std::max(config.jobs, 1), std::max(blocks, 1L)));
  if (jobs <= 1) {
    // The same blocks in turn, each with a match object of its own as on the threads.
    SimTotals all;
    for (long first = 0; first < config.matches; first += BlockMatches)
      Add(all, Simulation(config, config.trace)
                   .Run(first, std::min(config.matches, first + BlockMatches)));
    return all;
  }

  struct Block {
    bool done = false;
    SimTotals totals;
    std::string trace;
  };
  std::vector<Block> results(static_cast<std::size_t>(blocks));
  std::mutex lock;
  std::condition_variable changed;
  long nextBlock = 0;  // the next block a thread takes
  long written = 0;    // the blocks handed on so far
  // A traced run's thread runs at most this far ahead of the blocks handed on, so that only a
  // few blocks' traces are kept in memory; without a trace a block's results are a few numbers,
  // and no thread waits for a slower one (a thread the machine holds back would stall them all).
  const long ahead = config.trace ? 4L * jobs : blocks;

  auto work = [&] {
    for (;;) {
      long b = 0;
      {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [&] { return nextBlock >= blocks || nextBlock < written + ahead; });
        if (nextBlock >= blocks) return;
        b = nextBlock++;
      }
      std::optional<std::ostringstream> trace;
      if (config.trace) trace.emplace();
      Simulation one(config, trace ? &*trace : nullptr);
      const long first = b * BlockMatches;
      SimTotals totals = one.Run(first, std::min(config.matches, first + BlockMatches));
      {
        std::lock_guard<std::mutex> hold(lock);
        Block& block = results[static_cast<std::size_t>(b)];
        block.totals = std::move(totals);
        if (trace) block.trace = std::move(*trace).str();
        block.done = true;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(work);

  SimTotals all;
  for (long b = 0; b < blocks; ++b) {
    Block block;
    {
      std::unique_lock<std::mutex> hold(lock);
      changed.wait(hold, [&] { return results[static_cast<std::size_t>(b)].done; });
      block = std::move(results[static_cast<std::size_t>(b)]);
      results[static_cast<std::size_t>(b)] = Block{};
      written = b + 1;
    }
    changed.notify_all();
    Add(all, block.totals);
    if (config.trace) *config.trace << block.trace;
  }
  for (std::thread& t : threads) t.join();
  return all;
}

}  // namespace vlm::sim
