#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

// The computer (seat 1 of a duel) to move with the given hand; its stocks are high enough for
// every card unless a case lowers them.
class ComputerFixture : public MatchFixture {
 protected:
  void Prepare(const SeatState& own, const SeatState& enemy, std::initializer_list<int> hand) {
    Start(2);
    edit().Player[1].Computer = true;
    edit().Player[1].PlayerName = "Computer";
    edit().CurrentSeat = 1;
    Set(1, own);
    Set(0, enemy);
    GiveHand(1, hand);
    MatchTestAccess(m).RefreshPlayable(false);
    events.Clear();
  }
  // Fills the computer's first slots with `cards`, every other slot empty.
  void Hold(const std::vector<int>& cards, bool locked) {
    GiveHand(1, {});
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
      Card& card = edit().Hand[1][slot];
      AssignCard(card, cards[slot]);
      card.SlotEmpty = false;
    }
    edit().Player[1].CardsHeld = static_cast<int>(cards.size());
    MatchTestAccess(m).RefreshPlayable(locked);
  }
  // The name of the card the computer played, "" when it played none.
  std::string Played() const {
    for (const std::string& line : events.chat) {
      const auto at = line.find(" plays \"");
      if (at != std::string::npos) return line.substr(at + 8, line.size() - at - 9);
    }
    return "";
  }
};

struct MoveCase {
  const char* name;
  SeatState own;
  SeatState enemy;
  std::vector<int> hand;
  const char* played;
};

class ComputerChoice : public ::testing::TestWithParam<MoveCase>, public ComputerFixture {};

const SeatState Rich{.wall = 20, .castle = 30, .mana = 100, .stone = 100, .gold = 100};
SeatState With(SeatState s, int wall, int castle) {
  s.wall = wall;
  s.castle = castle;
  return s;
}
SeatState WithGold(SeatState s, int gold) {
  s.gold = gold;
  return s;
}
SeatState EnemyWall(int wall) {
  return {.wall = wall};
}
SeatState EnemyGold(int gold) {
  return {.gold = gold};
}
SeatState WithTemple(SeatState s, int manaProd) {
  s.manaProd = manaProd;
  return s;
}

using namespace card;
const MoveCase kMoves[] = {
    {"CastleUrgencyTakesTheHighestBand", With(Rich, 20, 8), {}, {Tower, RoyalPillars}, "Tower"},
    {"CastleUrgencyFallsBackToAWallCard", With(Rich, 20, 8), {}, {Moat, Fireball}, "Moat"},
    {"CaravanHasTheLastWordOverCastleUrgency",
     With(Rich, 20, 8),
     {},
     {Tower, Caravan, RoyalPillars},
     "Caravan"},
    {"CaravanHasTheLastWordOverWallUrgency", With(Rich, 20, 8), {}, {Caravan, Moat}, "Caravan"},
    {"WallUrgency", With(Rich, 3, 30), {}, {DwarvenWall, Fireball}, "Dwarven Wall"},
    {"NoUrgencyFallsThroughToTheHighestTier", Rich, {}, {Fireball, Treasury}, "Treasury"},
    {"UrgencyWithoutBuildingCardsUsesTheTiers",
     With(Rich, 3, 8),
     {},
     {Fireball, Treasury},
     "Treasury"},
    {"ALaterSlotOverridesWithinATier", Rich, {}, {ExpandBorders, LavaMountains}, "Lava Mountains"},
    {"BandPickerAfterTierOne", Rich, {}, {Ranger, RoyalPillars}, "Royal Pillars"},
    {"CastleBandBeforeWallBand",
     Rich,
     EnemyWall(9),
     {StoneGolem, SturdyConstruction, Ranger},
     "Sturdy construction"},
    {"WallBandWhenNoCastleCard", Rich, EnemyWall(9), {Ranger, Moat}, "Moat"},
    {"CrystalGolemNeedsAWallToTake", Rich, EnemyWall(7), {CrystalGolem, Ranger}, "Ranger"},
    {"CrystalGolemAtEight", Rich, EnemyWall(8), {Ranger, CrystalGolem}, "Crystal Golem"},
    {"PlagueNeedsStrongDefences", With(Rich, 14, 30), {}, {Plague}, ""},
    {"PlagueWithStrongDefences", With(Rich, 15, 15), {}, {Plague}, "Plague"},
    {"QuickSandNeedsAnEnemyWall", Rich, EnemyWall(4), {QuickSand}, ""},
    {"ImpWithFifteenGoldHasTheLastWord", WithGold(Rich, 15), {}, {Imp, Treasury}, "Imp"},
    {"ImpWithLessGoldIsAnOrdinaryTierOneCard", WithGold(Rich, 14), {}, {Imp, Treasury}, "Treasury"},
    {"KnightWithTwentyGold", WithGold(Rich, 20), {}, {Treasury, Knight}, "Knight"},
    {"KnightWithLessGoldIsTierThree", WithGold(Rich, 19), {}, {Treasury, Knight}, "Treasury"},
    {"PixieThiefWithFiftyEnemyGoldIsTierFour",
     Rich,
     EnemyGold(50),
     {PixieThief, Dungeon},
     "Pixie thief"},
    {"PixieThiefWithThirtyFiveIsTierTwo", Rich, EnemyGold(35), {PixieThief, Dungeon}, "Dungeon"},
    {"ShockingGraspWithTwoTemplesIsTierTwo",
     WithTemple(Rich, 2),
     {},
     {ShockingGrasp, Zombies},
     "Zombies"},
    {"ShockingGraspWithThreeTemplesIsTierThree",
     WithTemple(Rich, 3),
     {},
     {ShockingGrasp, Zombies},
     "Shocking Grasp"},
    {"HellBeastWithATallCastle", With(Rich, 20, 21), {}, {Fireball, HellBeast}, "Hell Beast"},
    {"HellBeastOtherwiseNot", With(Rich, 20, 20), {}, {HellBeast, Ranger}, "Ranger"},
    {"ALockedCardIsNotPlayed", With(WithGold(Rich, 0), 20, 8), {}, {Tower}, ""},
};

TEST_P(ComputerChoice, PlaysTheCardItsRulesPick) {
  const MoveCase& c = GetParam();
  Prepare(c.own, c.enemy, {});
  Hold(c.hand, false);
  m.ComputerMove();
  EXPECT_EQ(Played(), c.played);
}

INSTANTIATE_TEST_SUITE_P(Rules, ComputerChoice, ::testing::ValuesIn(kMoves), CaseName());

class Computer : public ::testing::Test, public ComputerFixture {};

TEST_F(Computer, AnOrdinaryPlayEndsTheTurnByTimer) {
  Prepare(Rich, {}, {Fireball});
  m.ComputerMove();
  EXPECT_EQ(m.Wall[0].Height, 13);
  EXPECT_EQ(events.played, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(events.endTurnTimers, 1);
  EXPECT_EQ(events.playAgainTimers, 0);
  EXPECT_EQ(events.computerMoves, (std::vector<std::pair<int, bool>>{{0, true}}));

  m.TimerCompEndTurnFired();
  EXPECT_EQ(events.computerTurnsEnded, std::vector<int>{1});
  EXPECT_EQ(m.CurrentSeat, 0);
}

TEST_F(Computer, APlayAgainCardBringsAnotherMove) {
  Prepare(Rich, {}, {Caravan, Fireball});
  m.ComputerMove();
  EXPECT_EQ(events.playAgainTimers, 1);
  EXPECT_EQ(events.endTurnTimers, 0);
  m.TimerPlayAgainFired(true);
  EXPECT_EQ(events.chat.back(), "Computer plays \"Fireball\"");
  EXPECT_EQ(events.endTurnTimers, 1);
}

TEST_F(Computer, NoExtraMoveOnceTheMatchIsOverOrTheBoardIsGone) {
  Prepare(WithGold(Rich, 20), {.wall = 0, .castle = 5}, {Knight, Fireball});
  m.ComputerMove();
  EXPECT_TRUE(m.MatchOver);
  EXPECT_EQ(events.playAgainTimers, 1);
  m.TimerPlayAgainFired(true);
  EXPECT_EQ(events.chat.size(), 1u);

  Prepare(Rich, {}, {Caravan, Fireball});
  m.ComputerMove();
  m.TimerPlayAgainFired(false);
  EXPECT_EQ(events.chat.size(), 1u);
}

// A pause that outlives the computer's turn (its seat left, a new match began) brings no move
// in another seat's turn, and the computer never moves the turn to itself.
TEST_F(Computer, APlayAgainPauseAfterItsTurnEndedMovesNothing) {
  Prepare(Rich, {}, {Caravan, Fireball});
  m.ComputerMove();
  ASSERT_EQ(events.playAgainTimers, 1);
  ASSERT_TRUE(m.Apply({ActionKind::Leave, 1, 0}).Applied);  // decides the duel
  const MatchState after = m.State();
  m.TimerPlayAgainFired(true);
  EXPECT_TRUE(m.State() == after);

  Prepare(Rich, {}, {Fireball});
  edit().CurrentSeat = 0;  // the human's turn
  const MatchState before = m.State();
  m.TimerPlayAgainFired(true);
  m.ComputerMove();
  EXPECT_TRUE(m.State() == before);
  EXPECT_TRUE(events.computerMoves.empty());
}

struct DiscardCase {
  const char* name;
  SeatState own;
  std::vector<int> hand;  // all locked
  int discarded;          // slot, or -1 for a pass
};

class ComputerDiscard : public ::testing::TestWithParam<DiscardCase>, public ComputerFixture {};

// Own stocks 1, productions 2: "Red Dragon" lacks (9 - 1) / 2 = 4 rounds of stone.
const SeatState Poor{
    .mana = 1, .stone = 1, .gold = 1, .manaProd = 2, .stoneProd = 2, .goldProd = 2};
SeatState NoQuarry() {
  SeatState s = Poor;
  s.stoneProd = 0;
  return s;
}

const DiscardCase kDiscards[] = {
    {"FurthestFromAffordable", Poor, {Fireball, RedDragon, Ogre, Griffon, Mage, Ghosts}, 1},
    {"FiveCardsStillDiscard", Poor, {Fireball, RedDragon, Ogre, Griffon, Mage}, 1},
    {"FourCardsPass", Poor, {Fireball, RedDragon, Ogre, Griffon}, -1},
    {"TiesKeepTheEarlierSlot", Poor, {Ogre, HillGiant, Fireball, Griffon, Mage}, 0},
    {"NeverAProductionCardNorPlague",
     Poor,
     {Plague, Tower, MagicArch, Minotaur, NewDesigns, Treasury},
     4},
    {"NothingLackingNothingDiscarded",
     {.mana = 100, .stone = 100, .gold = 100},
     {Plague, Tower, Treasury, IceMountains, LavaMountains},
     -1},
    // Without a quarry a card lacking stone is the furthest from affordable; one that lacks
    // no stone does not count as needing it.
    {"WithoutProductionALackingCardGoesFirst",
     NoQuarry(),
     {Knight, Griffon, Fireball, Mage, Ghosts},
     1},
    {"WithoutProductionNothingLackingIsNoNeed",
     NoQuarry(),
     {Fireball, Ghosts, Spectre, Mage, Unicorn},
     4},
};

TEST_P(ComputerDiscard, ThrowsAwayTheCardFurthestFromAffordable) {
  const DiscardCase& c = GetParam();
  Prepare(c.own, {}, {});
  Hold(c.hand, true);  // nothing may be played
  m.ComputerMove();
  if (c.discarded >= 0) {
    EXPECT_TRUE(m.Hand[1][c.discarded].SlotEmpty);
    EXPECT_EQ(events.discarded, (std::vector<std::pair<int, int>>{{1, c.discarded}}));
    EXPECT_EQ(events.computerMoves, (std::vector<std::pair<int, bool>>{{c.discarded, false}}));
  } else {
    EXPECT_TRUE(events.discarded.empty());
    EXPECT_EQ(events.computerMoves, (std::vector<std::pair<int, bool>>{{-1, false}}));
    // A pass is told (and heard on the board, from the move's report).
    EXPECT_EQ(events.chat, std::vector<std::string>{m.Player[1].PlayerName + " passes"});
  }
  EXPECT_EQ(events.endTurnTimers, 1);
}

INSTANTIATE_TEST_SUITE_P(Rules, ComputerDiscard, ::testing::ValuesIn(kDiscards), CaseName());

}  // namespace
}  // namespace vlm::test
