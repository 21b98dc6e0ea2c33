#include <gtest/gtest.h>

#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

class Targeting : public ::testing::Test, public MatchFixture {
 protected:
  // Seat `c` holds a Fireball in slot 0 and a Moat in slot 1 and it is its turn.
  void Arm(int c) {
    edit().CurrentSeat = c;
    GiveHand(c, {card::Fireball, card::Moat, card::Eden});
    for (int s = 0; s < m.SeatCount; ++s) Set(s, {});
    // What the seat can pay for follows its new cards, not the ones dealt at the start.
    MatchTestAccess(m).RefreshPlayable(false);
  }
};

TEST_F(Targeting, WarWithTwoEnemiesWaitsForTheChoice) {
  Start(3);
  Arm(0);
  Play(0);
  EXPECT_TRUE(m.AwaitingTarget);
  EXPECT_EQ(m.PendingSlot, 0);
  EXPECT_FALSE(m.Hand[0][0].SlotEmpty);  // nothing happened yet
  EXPECT_TRUE(events.played.empty());
  EXPECT_EQ(Get(1), SeatState{});

  Target(2);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_EQ(m.Wall[2].Height, 13);
  EXPECT_EQ(m.Wall[1].Height, 20);
  EXPECT_EQ(events.played, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(Targeting, TheLastEnemyIsHitAtOnce) {
  Start(3);
  Arm(0);
  MatchTestAccess(m).EliminateSeat(1);
  Play(0);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_EQ(m.TargetSeat, 2);
  EXPECT_EQ(m.Wall[2].Height, 13);
}

TEST_F(Targeting, ACardWithoutTargetIsPlayedAtOnceAgainstManyEnemies) {
  Start(4);
  Arm(0);
  Play(1);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_TRUE(m.Hand[0][1].SlotEmpty);
  EXPECT_EQ(m.Wall[0].Height, 26);
}

struct CycleCase {
  int seats;
  int current;
  std::vector<int> fallen;
  int target;
};

class CycleTarget : public ::testing::TestWithParam<CycleCase>, public MatchFixture {};

TEST_P(CycleTarget, IsTheNextSeatInPlay) {
  const CycleCase& c = GetParam();
  Start(c.seats, BattleKind::Cycle);
  edit().CurrentSeat = c.current;
  for (int s : c.fallen) MatchTestAccess(m).EliminateSeat(s);
  GiveHand(c.current, {card::Fireball});
  Play(0);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_EQ(m.TargetSeat, c.target);
}

INSTANTIATE_TEST_SUITE_P(Seats, CycleTarget,
                         ::testing::Values(CycleCase{4, 3, {0}, 1}, CycleCase{3, 0, {}, 1},
                                           CycleCase{3, 1, {}, 2}, CycleCase{3, 2, {}, 0},
                                           CycleCase{4, 1, {2}, 3}));

TEST_F(Targeting, ADuelAlwaysHitsTheOtherSeat) {
  Start(2);
  Arm(1);
  edit().TargetSeat = 1;
  Play(0);
  EXPECT_EQ(m.TargetSeat, 0);
  EXPECT_EQ(m.Wall[0].Height, 13);
}

TEST_F(Targeting, TeamMatesAreNoEnemies) {
  Start(4, BattleKind::Team);
  Arm(0);
  EXPECT_FALSE(m.IsEnemy(2));
  EXPECT_TRUE(m.IsEnemy(1));
  EXPECT_TRUE(m.IsEnemy(3));
  Play(0);
  EXPECT_TRUE(m.AwaitingTarget);
  Target(3);
  EXPECT_EQ(m.Wall[3].Height, 13);

  MatchTestAccess(m).EliminateSeat(1);
  GiveHand(0, {card::Fireball});
  Play(0);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_EQ(m.TargetSeat, 3);
}

TEST_F(Targeting, APendingCardThatIsGoneIsNotPlayed) {
  Start(3);
  Arm(0);
  Play(0);
  edit().Hand[0][0].SlotEmpty = true;  // e.g. a stray target message
  edit().Player[0].CardsHeld = 2;
  Target(1);
  EXPECT_EQ(m.Player[0].CardsHeld, 2);
  EXPECT_EQ(m.Wall[1].Height, 20);
  Target(7);
  EXPECT_TRUE(events.chat.empty());
}

// A departure ("KIL" of the current seat) or a remote end of turn while a card waits for its
// target: the next seat must not inherit the waiting state, nor have its own card in that slot
// played by a late target message.
TEST_F(Targeting, AnEndedTurnTakesBackTheCardWaitingForATarget) {
  Start(3);
  Arm(0);
  GiveHand(1, {card::RedDragon, card::Fireball, card::Moat, card::Eden, card::Ranger});
  Set(1, {.mana = 0, .stone = 0, .gold = 0});
  Play(0);
  ASSERT_TRUE(m.AwaitingTarget);

  MatchTestAccess(m).NextTurn();
  EXPECT_EQ(m.CurrentSeat, 1);
  EXPECT_FALSE(m.AwaitingTarget);

  Target(2);
  EXPECT_FALSE(m.Hand[1][0].SlotEmpty);
  EXPECT_EQ(m.Wall[2].Height, SeatState{}.wall);
  EXPECT_TRUE(events.chat.empty());
}

struct TeamOrder {
  std::array<int, 4> before;
  std::array<int, 4> after;
  std::array<const char*, 4> names;
};

class AlternateTeams : public ::testing::TestWithParam<TeamOrder>, public MatchFixture {};

TEST_P(AlternateTeams, MakesEverySeatFollowedByAnEnemy) {
  const TeamOrder& c = GetParam();
  const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
  for (int s = 0; s < 4; ++s) {
    edit().Player[s].Team = static_cast<std::uint8_t>(c.before[s]);
    edit().Player[s].PlayerName = names[s];
    edit().Player[s].Portrait = s;
    edit().Player[s].Computer = s == 1;
  }
  const SeatMoves from = MatchTestAccess(m).AlternateTeams();
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(names[from[s]], c.names[s]) << s;  // where each seat's player came from
    EXPECT_EQ(m.Player[s].Team, c.after[s]) << s;
    EXPECT_EQ(m.Player[s].PlayerName, c.names[s]) << s;
    EXPECT_EQ(m.Player[s].Portrait, static_cast<int>(std::string_view("ABCD").find(c.names[s][0])))
        << s;
    EXPECT_EQ(m.Player[s].Computer, s == 1);  // stays with the seat
  }
}

INSTANTIATE_TEST_SUITE_P(
    Splits, AlternateTeams,
    ::testing::Values(TeamOrder{{0, 0, 1, 1}, {0, 1, 0, 1}, {"Ann", "Cid", "Bob", "Dee"}},
                      TeamOrder{{0, 1, 1, 0}, {0, 1, 0, 1}, {"Ann", "Bob", "Dee", "Cid"}},
                      TeamOrder{{1, 1, 0, 0}, {1, 0, 1, 0}, {"Ann", "Cid", "Bob", "Dee"}},
                      TeamOrder{{0, 1, 0, 1}, {0, 1, 0, 1}, {"Ann", "Bob", "Cid", "Dee"}},
                      TeamOrder{{1, 0, 0, 1}, {1, 0, 1, 0}, {"Ann", "Bob", "Dee", "Cid"}}));

TEST(TeamSwap, SwappingPlacesExchangesTeamsAndKeepsTwoAndTwo) {
  MatchSetup setup = HumanSeatsSetup(PlayMode::HotSeat, {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}});
  ChooseBattle(setup, BattleKind::Team);
  SwapTeams(setup, 0, 2);  // same team: nothing changes in the split
  EXPECT_EQ(setup.Seats[0].Team, 0);
  EXPECT_EQ(setup.Seats[2].Team, 0);
  SwapTeams(setup, 0, 1);
  EXPECT_EQ(setup.Seats[0].Team, 1);
  EXPECT_EQ(setup.Seats[1].Team, 0);
  SwapTeams(setup, 0, 4);  // no such seat: nothing changes
  EXPECT_EQ(setup.Seats[0].Team, 1);
}

}  // namespace
}  // namespace vlm::test
