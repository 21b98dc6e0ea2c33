// The game type a host lists and the battle a joining machine reads back from it.
#include "net/game_type.h"

#include <gtest/gtest.h>

namespace vlm::net {
namespace {

TEST(GameType, EveryListedTypeReadsBackAsTheHostsBattle) {
  struct Case {
    int seats;
    BattleKind battle;
    const char* text;
    BattleKind readBack;  // a duel's text names no battle: the joiner plays a war
  } cases[] = {
      {2, BattleKind::War, "Duel", BattleKind::War},
      {2, BattleKind::Team, "Duel", BattleKind::War},
      {3, BattleKind::War, "WAR!", BattleKind::War},
      {3, BattleKind::Cycle, "Cycle", BattleKind::Cycle},
      {4, BattleKind::Cycle, "Cycle", BattleKind::Cycle},
      {4, BattleKind::Team, "Team", BattleKind::Team},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameTypeText(c.seats, c.battle), c.text) << c.seats;
    EXPECT_EQ(BattleOfGameType(GameTypeText(c.seats, c.battle)), c.readBack) << c.text;
  }
}

TEST(GameType, RowsOfOtherWritersAreReadInAnyCaseAndTeamWinsOverCycle) {
  EXPECT_EQ(BattleOfGameType("TEAM"), BattleKind::Team);
  EXPECT_EQ(BattleOfGameType("cycle of four"), BattleKind::Cycle);
  EXPECT_EQ(BattleOfGameType("Cycle Team"), BattleKind::Team);
  EXPECT_EQ(BattleOfGameType(""), BattleKind::War);
  EXPECT_EQ(BattleOfGameType("none"), BattleKind::War);
}

}  // namespace
}  // namespace vlm::net
