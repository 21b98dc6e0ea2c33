#include <gtest/gtest.h>

#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

class TurnCycle : public ::testing::Test, public MatchFixture {};

TEST_F(TurnCycle, FallenAndSkippingSeatsArePassedOverAndTheRoundStartCollects) {
  Start(3);
  MatchTestAccess(m).EliminateSeat(1);
  edit().Player[1].SkipTurn = true;  // hit by a skipping card before it fell
  edit().Player[2].SkipTurn = true;
  for (int s = 0; s < 3; ++s) Set(s, {.mana = 1, .stone = 1, .gold = 1});
  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(m.CurrentSeat, 0);
  EXPECT_FALSE(m.Player[2].SkipTurn);
  // The missed turn is reported once; passing over the fallen seat is not.
  EXPECT_EQ(events.skipped, std::vector<int>{2});
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(m.Mana[s].Stock, 4) << s;  // the fallen seat collects too
    EXPECT_EQ(m.Gold[s].Stock, 4) << s;
  }
}

TEST_F(TurnCycle, ASkippedRoundStartSeatMeansNoProductionThatRound) {
  Start(2);
  MatchTestAccess(m).NextTurn();  // seat 1
  edit().Player[0].SkipTurn = true;
  Set(0, {.mana = 1});
  Set(1, {.mana = 1});
  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(m.CurrentSeat, 1);
  EXPECT_EQ(m.Mana[0].Stock, 1);
  EXPECT_EQ(m.Mana[1].Stock, 1);
  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(m.CurrentSeat, 0);
  EXPECT_EQ(m.Mana[0].Stock, 4);
}

struct DrawCase {
  int held;
  int heldAfter;
};

class TurnStartDraw : public ::testing::TestWithParam<DrawCase>, public MatchFixture {};

TEST_P(TurnStartDraw, FillsTheLowestEmptySlotOnlyBelowFiveCards) {
  const DrawCase c = GetParam();
  Start(2);
  // Seat 1 holds `held` cards, its empty slots at the front.
  for (int slot = 0; slot < HandSize - c.held; ++slot) edit().Hand[1][slot].SlotEmpty = true;
  edit().Player[1].CardsHeld = c.held;
  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(m.Player[1].CardsHeld, c.heldAfter);
  if (c.heldAfter > c.held) {
    ASSERT_EQ(events.dealt.size(), 1u);
    EXPECT_EQ(events.dealt[0].seat, 1);
    EXPECT_EQ(events.dealt[0].slot, 0);
    const Card& drawn = edit().Hand[1][0];
    EXPECT_FALSE(drawn.SlotEmpty);
    EXPECT_EQ(drawn.CardId, events.dealt[0].cardId);
    EXPECT_TRUE(m.DeckUsage[drawn.CardId]);
  } else {
    EXPECT_TRUE(events.dealt.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, TurnStartDraw,
                         ::testing::Values(DrawCase{6, 6}, DrawCase{5, 5}, DrawCase{4, 5},
                                           DrawCase{0, 1}));

TEST_F(TurnCycle, TheNewSeatsHandIsLockedByItsOwnStocks) {
  Start(2);
  edit().Hand[1][2].SlotEmpty = true;
  edit().Player[1].CardsHeld = 5;
  Set(1, {.mana = 0, .stone = 0, .gold = 0, .manaProd = 0, .stoneProd = 0, .goldProd = 0});
  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(events.turnsStarted, std::vector<int>{1});
  // The locks are those of the new seat's stocks.
  for (const Card& card : m.Hand[1]) {
    EXPECT_EQ(card.Locked, card.StoneCost + card.ManaCost + card.GoldCost > 0);
  }
}

TEST_F(TurnCycle, AComputerSeatMovesAtItsTurnStart) {
  Start(2);
  edit().Player[1].Computer = true;
  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(events.turnsStarted, std::vector<int>{1});
  EXPECT_EQ(events.computerMoves.size(), 1u);
  EXPECT_EQ(events.playAgainTimers + events.endTurnTimers, 1);
}

// Ending a turn once the match is decided, or with nobody left, must change nothing.
TEST_F(TurnCycle, ALateEndOfTurnChangesNothing) {
  for (const bool everyoneFallen : {false, true}) {
    Start(2);
    edit().Hand[1][0].SlotEmpty = true;
    edit().Player[1].CardsHeld = 4;
    if (everyoneFallen) {
      MatchTestAccess(m).EliminateSeat(0);
      MatchTestAccess(m).EliminateSeat(1);
    } else {
      edit().MatchOver = true;
    }
    const Match before = m;
    MatchTestAccess(m).NextTurn();
    EXPECT_EQ(m.CurrentSeat, before.CurrentSeat);
    EXPECT_EQ(m.Player[1].CardsHeld, 4);
    EXPECT_EQ(m.Mana[0].Stock, before.Mana[0].Stock);
    EXPECT_FALSE(m.Hand[0][0].SlotEmpty);
    EXPECT_TRUE(events.turnsStarted.empty());
  }
}

TEST_F(TurnCycle, APlayedCardLeavesTheHandAndIsReported) {
  Start(2);
  GiveHand(0, {card::Moat, card::Eden, -1, card::Caravan});
  Play(0);
  EXPECT_EQ(events.played, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_TRUE(m.Hand[0][0].SlotEmpty);
}

TEST_F(TurnCycle, ADiscardLocksTheHandAndNarrates) {
  Start(2);
  GiveHand(0, {card::Moat, card::Eden, card::Caravan});
  Set(0, {});
  MatchTestAccess(m).RefreshPlayable(false);
  Discard(1);
  EXPECT_TRUE(m.Hand[0][0].Locked);
  EXPECT_TRUE(m.Hand[0][1].SlotEmpty);
  EXPECT_EQ(m.Player[0].CardsHeld, 2);
  EXPECT_EQ(events.chat, std::vector<std::string>{"Ann discards \"Eden\""});
  EXPECT_EQ(events.discarded, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(TurnCycle, TwoDiscardsFromSixLeaveFiveAfterTheNextDraw) {
  Start(2);
  Discard(0);
  Discard(5);
  MatchTestAccess(m).NextTurn();
  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(m.Player[0].CardsHeld, 5);
}

TEST_F(TurnCycle, AStrayPlayOrDiscardOfAnEmptyOrMissingSlotDoesNothing) {
  Start(2);
  edit().Hand[0][2].SlotEmpty = true;
  edit().Player[0].CardsHeld = 5;
  for (int slot : {2, -1, 6}) {
    Play(slot);
    Discard(slot);
  }
  EXPECT_EQ(m.Player[0].CardsHeld, 5);
  EXPECT_TRUE(events.chat.empty());
}

// A seat that leaves goes through the door: out (heard when its caller says so), the match
// decided by it, and its own turn passed on.
struct LeaveCase {
  const char* name;
  int seats;
  int current;  // whose turn it is when seat 1 leaves
  bool heard;
  bool over;  // the match is decided by the departure
  int next;   // whose turn it is afterwards
};

class Leaving : public ::testing::TestWithParam<LeaveCase>, public MatchFixture {};

TEST_P(Leaving, TakesTheSeatOutThroughTheDoor) {
  const LeaveCase& c = GetParam();
  Start(c.seats);
  edit().CurrentSeat = c.current;
  const ActionResult result = m.Apply({ActionKind::Leave, 1, c.heard ? 1 : 0});
  EXPECT_TRUE(result.Applied) << RefusalText(result.Why);
  EXPECT_EQ(events.fell, (std::vector<Fell>{{1, false, c.heard}}));
  EXPECT_EQ(m.Castle[1].Height, FallenCastle);
  EXPECT_EQ(m.Wall[1].Height, FallenWall);
  EXPECT_TRUE(m.Player[1].Eliminated);
  EXPECT_EQ(m.MatchOver, c.over);
  EXPECT_EQ(events.matchesEnded, c.over ? 1 : 0);
  EXPECT_EQ(m.CurrentSeat, c.next);
  // A second departure of the same seat (its machine closing) takes nothing out again.
  events.Clear();
  if (!c.over) {
    EXPECT_TRUE(m.Apply({ActionKind::Leave, 1, 1}).Applied);
    EXPECT_TRUE(events.fell.empty());
    EXPECT_EQ(m.CurrentSeat, c.next);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Leaving,
    ::testing::Values(LeaveCase{"heard_on_another_turn", 3, 0, true, false, 0},
                      LeaveCase{"unheard_on_its_own_turn", 3, 1, false, false, 2},
                      LeaveCase{"last_enemy_of_a_duel", 2, 1, true, true, 1},
                      LeaveCase{"own_turn_in_four_seats", 4, 1, true, false, 2}),
    CaseName());

TEST_F(TurnCycle, TheRoundStartMovesToTheNextSeatInPlay) {
  Start(4);
  MatchTestAccess(m).EliminateSeat(1);
  edit().RoundStartSeat = 3;
  MatchTestAccess(m).EliminateSeat(3);
  EXPECT_EQ(m.RoundStartSeat, 0);  // nothing after seat 3: counted from 0
  MatchTestAccess(m).EliminateSeat(0);
  EXPECT_EQ(m.RoundStartSeat, 2);
  MatchTestAccess(m).EliminateSeat(2);
  EXPECT_EQ(m.RoundStartSeat, 2);  // nobody left: unchanged
}

class MatchEnd : public ::testing::Test, public MatchFixture {};

TEST_F(MatchEnd, ADuelEndsWhenOneCastleFallsAndIsScoredForAHuman) {
  Start(2);
  edit().MatchClock = 10;
  MatchTestAccess(m).EliminateSeat(1);
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_TRUE(m.MatchOver);
  EXPECT_EQ(m.MatchWinner, 0);
  EXPECT_EQ(m.MatchWinnerMate, -1);
  EXPECT_EQ(events.matchesEnded, 1);
  EXPECT_EQ(m.ScoreRank, 0);
  EXPECT_EQ(m.Scores[0].name, "Ann");
}

TEST_F(MatchEnd, AnEarthquakeThatFellsBothLeavesNoWinnerAndNoScore) {
  Start(2);
  Set(0, {.wall = 0, .castle = 3});
  Set(1, {.wall = 0, .castle = 2});
  GiveHand(0, {card::Earthquake});
  Resolve(0, 1);
  EXPECT_TRUE(m.MatchOver);
  EXPECT_EQ(m.MatchWinner, -1);
  EXPECT_EQ(events.matchesEnded, 1);
  EXPECT_EQ(m.ScoreRank, -1);
  EXPECT_EQ(m.Scores[0].score, 0);
}

TEST_F(MatchEnd, TheComputersVictoryIsNotScored) {
  Start(2);
  edit().Player[1].Computer = true;
  MatchTestAccess(m).EliminateSeat(0);
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_EQ(m.MatchWinner, 1);
  EXPECT_EQ(m.Scores[0].score, 0);
  EXPECT_EQ(m.ScoreRank, -1);
}

TEST_F(MatchEnd, AFourSeatMatchEndsWhenOneSeatIsLeft) {
  Start(4);
  for (int s : {0, 1, 3}) MatchTestAccess(m).EliminateSeat(s);
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_EQ(m.MatchWinner, 2);
  EXPECT_EQ(events.matchesEnded, 1);
}

TEST_F(MatchEnd, ThreeSeatsGoOnWhileTwoAreLeft) {
  Start(3);
  MatchTestAccess(m).EliminateSeat(0);
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_FALSE(m.MatchOver);
  EXPECT_EQ(m.MatchWinner, 1);
  EXPECT_EQ(m.MatchWinnerMate, 2);
}

TEST_F(MatchEnd, ATeamBattleEndsWhenOneTeamIsLeftAndIsNeverScored) {
  Start(4, BattleKind::Team);  // seats 0 and 2 against 1 and 3
  MatchTestAccess(m).EliminateSeat(1);
  MatchTestAccess(m).EliminateSeat(2);
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_FALSE(m.MatchOver);
  MatchTestAccess(m).EliminateSeat(3);
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_TRUE(m.MatchOver);
  EXPECT_EQ(m.MatchWinner, 0);
  EXPECT_EQ(events.matchesEnded, 1);
  EXPECT_EQ(m.Scores[0].score, 0);

  Start(4, BattleKind::Team);
  MatchTestAccess(m).EliminateSeat(1);
  MatchTestAccess(m).EliminateSeat(3);
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_TRUE(m.MatchOver);
  EXPECT_EQ(m.MatchWinner, 0);
  EXPECT_EQ(m.MatchWinnerMate, 2);
  EXPECT_EQ(events.matchesEnded, 1);
}

// A seat leaving after the end (its "KIL") must not score the match again or change the winner.
TEST_F(MatchEnd, ADecidedMatchStaysDecided) {
  Start(2);
  edit().MatchClock = 10;
  edit().Scores[1] = {"Old", 1};
  MatchTestAccess(m).EliminateSeat(1);
  MatchTestAccess(m).EvaluateMatchEnd();
  const auto scores = m.Scores;
  MatchTestAccess(m).EvaluateMatchEnd();
  EXPECT_FALSE(m.Apply({ActionKind::Leave, 0, 1}).Applied);
  EXPECT_EQ(m.MatchWinner, 0);
  EXPECT_EQ(m.ScoreRank, 0);
  EXPECT_EQ(m.Scores[2].name, "Old");  // pushed down once by the one score, not twice
  for (int r = 0; r < ScoreRows; ++r) {
    EXPECT_EQ(m.Scores[r].name, scores[r].name) << r;
    EXPECT_EQ(m.Scores[r].score, scores[r].score) << r;
  }
}

}  // namespace
}  // namespace vlm::test
