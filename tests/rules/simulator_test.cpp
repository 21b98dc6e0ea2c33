#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "sim/invariants.h"
#include "sim/simulator.h"
#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

using Json = nlohmann::ordered_json;

std::vector<Json> Trace(int seats, BattleKind battle, long matches, std::uint64_t seed,
                        sim::SimTotals* totals = nullptr) {
  std::stringstream out;
  sim::SimConfig config{seats, battle, matches, seed, &out};
  const sim::SimTotals result = sim::RunMatches(config);
  if (totals) *totals = result;
  std::vector<Json> events;
  for (std::string line; std::getline(out, line);) events.push_back(Json::parse(line));
  return events;
}

std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

using Strings = std::vector<std::string>;

void ExpectState(const Json& state) {
  EXPECT_EQ(Keys(state),
            (Strings{"current", "target", "round_start", "over", "deck_used", "seats"}));
  ASSERT_EQ(state["seats"].size(), 4u);
  for (const Json& seat : state["seats"]) {
    EXPECT_EQ(Keys(seat),
              (Strings{"wall", "castle", "mana", "stone", "gold", "mana_prod", "stone_prod",
                       "gold_prod", "skip", "out", "team", "held", "hand"}));
    ASSERT_EQ(seat["hand"].size(), 6u);
    EXPECT_EQ(Keys(seat["hand"][0]), (Strings{"id", "empty", "locked"}));
  }
  const auto& used = state["deck_used"];
  EXPECT_TRUE(std::is_sorted(used.begin(), used.end()));
}

TEST(Simulator, TraceHoldsEveryEventOfADuelInItsFormat) {
  sim::SimTotals totals;
  const std::vector<Json> trace = Trace(2, BattleKind::War, 3, 5, &totals);
  EXPECT_EQ(totals.violations, 0);
  EXPECT_EQ(totals.matches, 3);
  long plays = 0, turns = 0, ends = 0, starts = 0;
  for (const Json& e : trace) {
    const std::string ev = e["ev"];
    if (ev == "start") {
      EXPECT_EQ(Keys(e), (Strings{"ev", "match", "seats", "battle", "state"}));
      EXPECT_EQ(e["match"], starts);
      EXPECT_EQ(e["battle"], "war");
      ExpectState(e["state"]);
      ++starts;
    } else if (ev == "play") {
      EXPECT_EQ(Keys(e), (Strings{"ev", "seat", "slot", "card", "target", "by", "state"}));
      // In a duel the computer plays seat 1 and the random player seat 0.
      EXPECT_EQ(e["by"], e["seat"] == 1 ? "computer" : "random");
      const int card = e["card"];
      EXPECT_EQ(e["target"], Catalogue[card].NeedsTarget ? 1 - e["seat"].get<int>() : -1);
      ExpectState(e["state"]);
      ++plays;
    } else if (ev == "discard") {
      EXPECT_EQ(Keys(e), (Strings{"ev", "seat", "slot", "card", "by", "state"}));
    } else if (ev == "pass") {
      EXPECT_EQ(Keys(e), (Strings{"ev", "seat", "by"}));
      EXPECT_EQ(e["seat"], 1);
    } else if (ev == "end_turn") {
      EXPECT_EQ(Keys(e), (Strings{"ev", "seat", "drawn", "state"}));
      if (!e["drawn"].is_null()) {
        EXPECT_EQ(Keys(e["drawn"]), (Strings{"seat", "slot", "card"}));
        EXPECT_EQ(e["drawn"]["seat"], e["state"]["current"]);
      }
      ++turns;
    } else if (ev == "end") {
      EXPECT_EQ(Keys(e), (Strings{"ev", "match", "winner", "mate", "score"}));
      EXPECT_EQ(e["match"], starts - 1);
      ++ends;
    } else {
      ADD_FAILURE() << "unknown event " << ev;
    }
  }
  EXPECT_EQ(trace.front()["ev"], "start");
  EXPECT_EQ(trace.back()["ev"], "end");
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(plays, totals.plays);
  EXPECT_EQ(turns, totals.turns);
}

TEST(Simulator, TheSameSeedPlaysTheSameMatches) {
  const auto first = Trace(4, BattleKind::Cycle, 2, 9);
  EXPECT_EQ(first, Trace(4, BattleKind::Cycle, 2, 9));
  EXPECT_NE(first, Trace(4, BattleKind::Cycle, 2, 10));
}

// Matches are dealt from seeds of their own, so threads play the very matches one thread plays,
// and hand them on in order: the trace and the totals are the same for any number of threads.
TEST(Simulator, AnyNumberOfThreadsGivesTheSameTraceAndTotals) {
  auto run = [](int jobs, std::string* trace) {
    std::stringstream out;
    sim::SimConfig config{2, BattleKind::War, 40, 21, &out};
    config.jobs = jobs;
    const sim::SimTotals totals = sim::RunMatches(config);
    *trace = out.str();
    return totals;
  };
  std::string one, three;
  const sim::SimTotals a = run(1, &one), b = run(3, &three);
  EXPECT_EQ(a.matches, 40);
  EXPECT_EQ(b.matches, 40);
  EXPECT_EQ(a.plays, b.plays);
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.wins[0], b.wins[0]);
  EXPECT_EQ(a.violations, 0);
  EXPECT_EQ(b.violations, 0);
  EXPECT_TRUE(one == three) << "the traces differ";
  // The matches' own seeds differ from one another: not one match played forty times.
  EXPECT_NE(one.find("\"match\":39"), std::string::npos);

  // Without a trace the threads run ahead freely; every block still counts once.
  sim::SimConfig untraced{2, BattleKind::War, 300, 5};
  const sim::SimTotals alone = sim::RunMatches(untraced);
  untraced.jobs = 4;
  const sim::SimTotals together = sim::RunMatches(untraced);
  EXPECT_EQ(together.matches, 300);
  EXPECT_EQ(together.plays, alone.plays);
  EXPECT_EQ(together.turns, alone.turns);
  EXPECT_EQ(together.wins[0], alone.wins[0]);
  EXPECT_EQ(together.wins[1], alone.wins[1]);
}

// The seeded results stay what they are: the same seed gives these very traces (their FNV-1a
// digest) and totals. A change here means a change of the rules or of how they use the random
// generator, never of speed work. (Each match has been dealt from a seed of its own, made from
// the run's seed and the match's number, since the matches could be played on several threads.)
TEST(Simulator, SeededTracesStayTheSame) {
  const struct {
    int seats;
    BattleKind battle;
    long matches;
    std::uint64_t seed;
    long plays, turns;
    std::uint64_t digest;
  } runs[] = {
      {2, BattleKind::War, 20, 11, 532, 662, 9809346898010275040ull},
      {3, BattleKind::War, 5, 12, 220, 281, 10607545348786528591ull},
      {3, BattleKind::Cycle, 5, 13, 202, 271, 11839343703692927290ull},
      {4, BattleKind::War, 5, 14, 276, 365, 6906637646261225039ull},
      {4, BattleKind::Cycle, 5, 15, 298, 403, 13431204925612879675ull},
      {4, BattleKind::Team, 5, 16, 298, 389, 17327472389767366718ull},
  };
  for (const auto& r : runs) {
    std::stringstream out;
    const sim::SimTotals totals = sim::RunMatches({r.seats, r.battle, r.matches, r.seed, &out});
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : out.str())
      digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    SCOPED_TRACE(std::to_string(r.seats) + " seats, seed " + std::to_string(r.seed));
    EXPECT_EQ(totals.violations, 0);
    EXPECT_EQ(totals.plays, r.plays);
    EXPECT_EQ(totals.turns, r.turns);
    EXPECT_EQ(digest, r.digest);
  }
}

TEST(Simulator, TeamSeatsAlternateAndOnlyEverTargetTheOtherTeam) {
  const auto trace = Trace(4, BattleKind::Team, 20, 3);
  for (const Json& e : trace) {
    if (e["ev"] == "start") {
      for (int s = 0; s < 4; ++s) EXPECT_EQ(e["state"]["seats"][s]["team"], s % 2);
    }
    if (e["ev"] == "play" && e["target"] != -1) {
      const auto& seats = e["state"]["seats"];
      EXPECT_NE(seats[e["seat"].get<int>()]["team"], seats[e["target"].get<int>()]["team"]);
    }
    if (e["ev"] == "end") {
      EXPECT_EQ(e["score"], 0);  // a team battle is never scored
    }
  }
}

TEST(Simulator, ManyMatchesOfEveryKindKeepTheLimits) {
  const std::pair<int, BattleKind> kinds[] = {{2, BattleKind::War},   {3, BattleKind::War},
                                              {3, BattleKind::Cycle}, {4, BattleKind::War},
                                              {4, BattleKind::Cycle}, {4, BattleKind::Team}};
  for (const auto& [seats, battle] : kinds) {
    const sim::SimTotals totals = sim::RunMatches({seats, battle, 200, 77, nullptr});
    EXPECT_EQ(totals.violations, 0)
        << seats
        << " seats: " << (totals.firstViolations.empty() ? "" : totals.firstViolations.front());
    EXPECT_EQ(totals.stalled, 0);
    EXPECT_EQ(totals.matches, 200);
  }
}

// Each pairing of players in a duel: every action they ask for is one the rules allow, every
// duel is decided, and the trace says who played.
// Strength is measured with velmora-sim on thousands of duels; this few guards against a change
// that leaves the Expert playing legally but badly (it wins about nine in ten of them).
TEST(Simulator, TheExpertBeatsTheFirstCardPlayer) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "too slow under the sanitizers";
#endif
  sim::SimConfig config{2, BattleKind::War, 64, 31};
  config.player = sim::Policy::Expert;
  config.opponent = sim::Policy::First;
  config.jobs = 4;
  const sim::SimTotals totals = sim::RunMatches(config);
  EXPECT_EQ(totals.violations, 0);
  EXPECT_GE(totals.wins[0], 48) << "of " << totals.matches;
}

TEST(Simulator, EveryPairingOfPlayersPlaysLegalDuels) {
  using sim::Policy;
  const struct {
    Policy player, opponent;
    const char *seat0, *seat1;
  } pairings[] = {
      {Policy::Expert, Policy::Computer, "expert", "computer"},
      {Policy::Computer, Policy::Expert, "computer", "expert"},
      {Policy::First, Policy::Expert, "first", "expert"},
      {Policy::Computer, Policy::Computer, "computer", "computer"},
      {Policy::Random, Policy::First, "random", "first"},
  };
  for (const auto& p : pairings) {
    SCOPED_TRACE(std::string(p.seat0) + " against " + p.seat1);
    std::stringstream out;
    sim::SimConfig config{2, BattleKind::War, 4, 21, &out};
    config.player = p.player;
    config.opponent = p.opponent;
    const sim::SimTotals totals = sim::RunMatches(config);
    EXPECT_EQ(totals.violations, 0)
        << (totals.firstViolations.empty() ? "" : totals.firstViolations.front());
    EXPECT_EQ(totals.stalled, 0);
    EXPECT_LE(totals.wins[0] + totals.wins[1], 4);
    EXPECT_GE(totals.wins[0] + totals.wins[1], 3);  // both castles may fall to one card
    int plays[2] = {0, 0};
    for (std::string line; std::getline(out, line);) {
      const Json e = Json::parse(line);
      if (e["ev"] != "play" && e["ev"] != "discard" && e["ev"] != "pass") continue;
      EXPECT_EQ(e["by"], e["seat"] == 0 ? p.seat0 : p.seat1) << line;
      if (e["ev"] == "play") ++plays[e["seat"].get<int>()];
    }
    EXPECT_GT(plays[0], 10);  // each side really plays its cards
    EXPECT_GT(plays[1], 10);
  }
}

class InvariantCheck : public ::testing::Test, public MatchFixture {};

TEST_F(InvariantCheck, FindsEachBrokenLimit) {
  const std::vector<std::pair<const char*, void (*)(MatchState&)>> faults = {
      {"wall above 40", [](MatchState& x) { x.Wall[1].Height = 41; }},
      {"castle above 50", [](MatchState& x) { x.Castle[0].Height = 51; }},
      {"wall below 0", [](MatchState& x) { x.Wall[0].Height = -1; }},
      {"castle fallen", [](MatchState& x) { x.Castle[1].Height = 0; }},
      {"stock below 0", [](MatchState& x) { x.Gold[1].Stock = -1; }},
      {"production below 0", [](MatchState& x) { x.Mana[0].Production = -1; }},
      {"stock above 500", [](MatchState& x) { x.Stone[0].Stock = 501; }},
      {"CardsHeld", [](MatchState& x) { x.Player[2].CardsHeld = 5; }},
      {"held twice", [](MatchState& x) { x.Hand[3][0].CardId = x.Hand[0][0].CardId; }},
      {"not marked", [](MatchState& x) { x.DeckUsage[x.Hand[1][2].CardId] = false; }},
      {"outside the catalogue", [](MatchState& x) { x.Hand[0][5].CardId = CatalogueSize; }},
      {"outside the catalogue", [](MatchState& x) { x.Hand[2][1].CardId = 200; }},
      {"outside the catalogue", [](MatchState& x) { x.Hand[3][5].CardId = -1; }},
  };
  for (const auto& [what, breakIt] : faults) {
    Start(2);
    std::vector<std::string> broken;
    sim::CheckInvariants(m, 0, broken);
    EXPECT_TRUE(broken.empty()) << broken.front();
    breakIt(edit());
    sim::CheckInvariants(m, 0, broken);
    ASSERT_EQ(broken.size(), 1u) << what;
    EXPECT_NE(broken[0].find(what), std::string::npos) << broken[0];
  }
}

// An empty slot keeps its last card's data, which counts for nothing.
TEST_F(InvariantCheck, AnEmptySlotsOldCardIsNotHeld) {
  Start(2);
  const int twin = m.Hand[0][0].CardId;
  for (const int id : {twin, CatalogueSize, -5}) {
    edit().Hand[1][3].CardId = id;
    edit().Hand[1][3].SlotEmpty = true;
    edit().Player[1].CardsHeld = 5;
    std::vector<std::string> broken;
    sim::CheckInvariants(m, 1, broken);
    EXPECT_TRUE(broken.empty()) << id << ": " << broken.front();
  }
}

TEST_F(InvariantCheck, AFallenSeatMayKeepItsFallenWall) {
  Start(3);
  MatchTestAccess(m).EliminateSeat(1);
  std::vector<std::string> broken;
  sim::CheckInvariants(m, -1, broken);
  EXPECT_TRUE(broken.empty());
  edit().Stone[1].Stock = 900;  // only the seat that played is held to 500
  sim::CheckInvariants(m, 0, broken);
  EXPECT_TRUE(broken.empty());
}

// The check after a play or a discard looks only at what such an action can change; each fault
// it could leave behind must still be found, and the whole check that follows at the next turn's
// start, which compares the hands with those it kept, finds every fault.
TEST_F(InvariantCheck, TheChecksDuringAMatchFindEachFault) {
  // Made after seat 0 acted on its slot 0; slot 1 still holds a card.
  struct Fault {
    const char* what;
    void (*breakIt)(MatchState&);
    bool playsOnly = false;  // the stock limit holds only for the seat that played
    bool byAction = true;    // found by the check after the action
    bool byWhole = true;     // found by the whole check
  };
  const Fault faults[] = {
      {"wall above 40", [](MatchState& x) { x.Wall[1].Height = 41; }},
      {"castle fallen", [](MatchState& x) { x.Castle[0].Height = 0; }},
      {"wall below 0", [](MatchState& x) { x.Wall[1].Height = -3; }},
      {"stock below 0", [](MatchState& x) { x.Gold[1].Stock = -1; }},
      {"production below 0", [](MatchState& x) { x.Mana[0].Production = -1; }},
      {"stock above 500", [](MatchState& x) { x.Stone[0].Stock = 501; }, true},
      {"CardsHeld", [](MatchState& x) { x.Player[0].CardsHeld += 1; }},      // the card not gone
      {"CardsHeld", [](MatchState& x) { x.Player[1].CardsHeld -= 1; }},      // another seat's
      {"CardsHeld", [](MatchState& x) { x.Hand[0][1].SlotEmpty = true; }},   // a card lost
      {"CardsHeld", [](MatchState& x) { x.Hand[0][0].SlotEmpty = false; }},  // the card kept
      {"held twice", [](MatchState& x) { x.Hand[0][1].CardId = x.Hand[1][4].CardId; }},
      {"held twice", [](MatchState& x) { x.Hand[0][1].CardId = x.Hand[0][2].CardId; }},
      {"not marked", [](MatchState& x) { x.DeckUsage[x.Hand[0][3].CardId] = false; }},
      {"outside the catalogue", [](MatchState& x) { x.Hand[0][1].CardId = 200; }},
      {"outside the match", [](MatchState& x) { x.CurrentSeat = 2; }},
      {"changed within a turn", [](MatchState& x) { x.CurrentSeat = 1; }, false, true, false},
      // The other hands and the deck, which no play or discard changes: left to the whole check.
      {"held twice", [](MatchState& x) { x.Hand[1][4].CardId = x.Hand[2][0].CardId; }, false,
       false},
      {"not marked", [](MatchState& x) { x.DeckUsage[x.Hand[3][1].CardId] = false; }, false, false},
      {"outside the catalogue", [](MatchState& x) { x.Hand[1][0].CardId = -7; }, false, false},
  };
  auto texts = [](auto check) {
    std::vector<std::string> broken;
    check(broken);
    std::string all;
    for (const std::string& text : broken) all += text + "; ";
    return all;
  };
  for (const ActionKind kind : {ActionKind::PlaySlot, ActionKind::DiscardSlot}) {
    const bool play = kind == ActionKind::PlaySlot;
    const int held = play ? 0 : -1;  // the seat held to the stock limit
    for (const Fault& fault : faults) {
      if (fault.playsOnly && !play) continue;
      Start(2);
      Set(0, {});  // every card affordable, no card ends the match
      Set(1, {});
      MatchTestAccess(m).RefreshPlayable(false);
      sim::InvariantChecker checker;
      ASSERT_EQ(texts([&](auto& broken) { checker.CheckTurnStart(m, broken); }), "");
      ASSERT_TRUE(m.Apply({kind, 0, 0}).Applied);
      ASSERT_EQ(m.CurrentSeat, 0);
      fault.breakIt(edit());
      sim::InvariantChecker whole = checker;
      const std::string afterAction =
          texts([&](auto& broken) { checker.CheckAction(m, held, 0, broken); });
      const std::string afterWhole = texts([&](auto& broken) { whole.CheckAll(m, held, broken); });
      const char* when = play ? " after a play: " : " after a discard: ";
      if (fault.byAction) {
        EXPECT_NE(afterAction.find(fault.what), std::string::npos)
            << fault.what << when << afterAction;
      }
      if (fault.byWhole) {
        EXPECT_NE(afterWhole.find(fault.what), std::string::npos)
            << fault.what << when << afterWhole;
      }
    }
  }
}

TEST_F(InvariantCheck, ActionsWithoutFaultsPassAndATurnMustStartOnASeatInPlay) {
  Start(3);
  Set(0, {});
  MatchTestAccess(m).RefreshPlayable(false);
  sim::InvariantChecker checker;
  std::vector<std::string> broken;
  checker.CheckTurnStart(m, broken);
  ASSERT_TRUE(Play(2).Applied);
  if (m.AwaitingTarget) {
    ASSERT_TRUE(Target(1).Applied);
  }
  checker.CheckAction(m, 0, 2, broken);
  ASSERT_TRUE(Discard(4).Applied);
  checker.CheckAction(m, -1, 4, broken);
  checker.CheckAction(m, -1, -1, broken);  // a pass
  EXPECT_TRUE(broken.empty()) << broken.front();

  MatchTestAccess(m).EliminateSeat(0);
  checker.CheckTurnStart(m, broken);
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].find("the seat to move is out"), std::string::npos) << broken[0];
}

}  // namespace
}  // namespace vlm::test
