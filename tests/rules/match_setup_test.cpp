// Starting a match from its description: seats, battle type, game mode and the team settling.
#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

class Setup : public ::testing::Test, public MatchFixture {
 protected:
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int s = 0; s < m.SeatCount; ++s) names.push_back(m.Player[s].PlayerName);
    return names;
  }
  std::vector<int> Teams() const {
    std::vector<int> teams;
    for (int s = 0; s < m.SeatCount; ++s) teams.push_back(m.Player[s].Team);
    return teams;
  }
};

const std::vector<std::pair<std::string, int>> kFour{
    {"Ann", 4}, {"Bob", 5}, {"Cid", 6}, {"Dee", 7}};

TEST_F(Setup, ATeamBattleIsSettledSoThatTheTeamsTakeTurns) {
  MatchSetup setup = HumanSeatsSetup(PlayMode::HotSeat, kFour);
  ChooseBattle(setup, BattleKind::Team);
  EXPECT_EQ(setup.Seats[1].Team, 1);
  // The team page put Ann and Bob together.
  setup.Seats[1].Team = 0;
  setup.Seats[2].Team = 1;
  m.Start(setup);
  EXPECT_EQ(m.BattleType, BattleKind::Team);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Cid", "Bob", "Dee"}));
  EXPECT_EQ(Teams(), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(m.Player[1].Portrait, 6);
  EXPECT_EQ(m.CastleTop, (std::array<int, SeatSlots>{0, 1, 0, 1}));  // blue and red roofs
  EXPECT_EQ(m.CurrentSeat, 0);
  EXPECT_EQ(m.Player[0].CardsHeld, HandSize);
}

TEST_F(Setup, ADuelAfterATeamBattleIsAWarDuelWithOwnColours) {
  MatchSetup team = HumanSeatsSetup(PlayMode::HotSeat, kFour);
  ChooseBattle(team, BattleKind::Team);
  m.Start(team);
  m.ResetSeats();

  MatchSetup duel = SinglePlayerSetup("Ann", 3, 6);
  ChooseBattle(duel, BattleKind::Team);  // a duel has no other type than War
  m.Start(duel);
  EXPECT_EQ(m.SeatCount, 2);
  EXPECT_EQ(m.BattleType, BattleKind::War);
  EXPECT_EQ(m.GameMode, PlayMode::SinglePlayer);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Computer"}));
  EXPECT_EQ(Teams(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(m.Player[0].Computer);
  EXPECT_TRUE(m.Player[1].Computer);
  EXPECT_EQ(m.Player[1].Portrait, 6);
  EXPECT_EQ(m.CastleTop[1], 1);
}

TEST_F(Setup, SeatedPlayersDescribeTheMatchTheyWillStart) {
  MatchSetup setup = HumanSeatsSetup(PlayMode::HotSeat, {{"Ann", 1}, {"Bob", 2}, {"Cid", 0}});
  m.Seat(setup);  // shown on the battle page before the type is chosen
  MatchSetup chosen = m.Setup();
  EXPECT_EQ(chosen.SeatCount, 3);
  EXPECT_EQ(chosen.Seats[2].Name, "Cid");
  ChooseBattle(chosen, BattleKind::Cycle);
  m.Start(chosen);
  EXPECT_EQ(m.BattleType, BattleKind::Cycle);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(m.Player[1].Portrait, 2);
}

}  // namespace
}  // namespace vlm::test
