#include <gtest/gtest.h>

#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

// What a card does to the player (C, seat 0) and its target (T, seat 1) of a duel in which both
// seats start from SeatState{} (wall 20, castle 30, stocks 30, productions 3), costs aside.
struct Change {
  int wall = 0, castle = 0, mana = 0, stone = 0, gold = 0, manaProd = 0, stoneProd = 0,
      goldProd = 0;
};

struct EffectCase {
  int code;
  Change own;
  Change target;
  bool targetSkips = false;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
  *os << "code " << c.code << " (" << Catalogue[CardIdOfEffect(c.code)].CardName << ")";
}

SeatState Applied(const SeatState& s, const Change& d) {
  return {s.wall + d.wall,           s.castle + d.castle,    s.mana + d.mana,
          s.stone + d.stone,         s.gold + d.gold,        s.manaProd + d.manaProd,
          s.stoneProd + d.stoneProd, s.goldProd + d.goldProd};
}

// With these stocks the luck of a play is (costs + 102) * 6 / 5: "Vampire Lord" 130 (even),
// "Misty Woods" 129, "Elven archers" 126 (all three volleys of 1), "Ballista" 129 (no shot),
// "Hell Beast" 130 (even: no hit on the player).
const EffectCase kEffects[] = {
    {1, {}, {.wall = -9, .mana = -2}},
    {2, {}, {.wall = -3, .stoneProd = -1}},
    {3, {.gold = 15}, {.gold = -15}},
    {4, {.stoneProd = 1}, {}},
    {5, {.wall = 7, .castle = 5}, {}},
    {6, {}, {.castle = -6}},
    {7, {.wall = 14}, {}},
    {8, {}, {.wall = -1, .castle = -2}},
    {9, {}, {.wall = -5}},
    {10, {}, {.wall = -3, .goldProd = -1}},
    {11, {}, {.wall = -6}},
    {12, {}, {.wall = -4, .gold = -5}},
    {13, {}, {.wall = -5}},
    {14, {}, {.wall = -3}},
    {15, {}, {.wall = -4}, true},
    {16, {.wall = 2}, {.wall = -3}},
    {17, {}, {.wall = -2}},
    {18, {.wall = 6}, {}},
    {19, {.castle = 8, .manaProd = 1}, {}},
    {20, {.stoneProd = 1, .goldProd = 1}, {}},
    {21, {}, {.wall = -5, .manaProd = -1}},
    {22, {.wall = -3}, {.wall = -4}},
    {23, {.castle = 4}, {}},
    {24, {}, {.goldProd = -1}},
    {25, {.manaProd = 2}, {}},
    {26, {.goldProd = 1}, {}},
    {27, {}, {.wall = -4}},
    {28, {}, {.wall = -5}},
    {29, {.wall = 10}, {.wall = -10}},
    {30, {}, {}},
    {31, {.mana = 5}, {.wall = -6}},
    {32, {.castle = 4, .manaProd = 1}, {}},
    {33, {}, {.wall = -6}},
    {34, {}, {.mana = -3, .manaProd = -1}},
    {35, {.wall = -3, .castle = -3}, {.wall = -3, .castle = -3}},
    {36, {.mana = 4, .manaProd = 1}, {}},
    {37, {.mana = 5, .stone = 5, .gold = 5}, {}},
    {38, {.gold = 5}, {}},
    {39, {}, {.wall = -3}},
    {40, {}, {}},
    {41, {.goldProd = 2}, {}},
    {42, {.castle = 3}, {}},
    {43, {.stoneProd = 2}, {}},
    {44, {}, {.wall = -10}},
    {45, {}, {.wall = -7}},
    {46, {}, {.wall = -8}},
    {47, {.wall = 6, .castle = 3}, {}},
    {48, {.castle = 2}, {}},
    {49, {.gold = 4}, {}},
    {50, {.wall = 5}, {}},
    {51, {.castle = 1}, {.castle = -2}},
    {52, {}, {.stone = -3}},
    {53, {.wall = -1}, {.wall = -3}},
    {54, {.wall = 4, .castle = 2}, {}},
    {55, {}, {.wall = -4, .stoneProd = -1}},
    {56, {.goldProd = 1}, {}},
    {57, {}, {.wall = -18, .gold = -10}},
    {58, {.wall = 8}, {.wall = -5}},
    {59, {.stone = 3}, {.wall = -2}},
    {60, {.castle = 5}, {.castle = -5}},
    {61, {.wall = -2}, {.stoneProd = -1}},
    {62, {}, {.gold = -2}},
    {63, {}, {.goldProd = -1}},
    {64, {.wall = -5}, {}},
    {65, {.stoneProd = 1}, {.wall = -6}},
    {66, {}, {.wall = -7, .manaProd = -1}},
};

class EffectTable : public ::testing::TestWithParam<EffectCase>, public MatchFixture {};

TEST_P(EffectTable, ChangesOnlyWhatTheCardSays) {
  const EffectCase& c = GetParam();
  const int id = CardIdOfEffect(c.code);
  Start(2);
  Set(0, {});
  Set(1, {});
  GiveHand(0, {id});
  Resolve(0, 1);
  const CatalogueRow& row = Catalogue[id];
  Change own = c.own;
  own.stone -= row.StoneCost;
  own.mana -= row.ManaCost;
  own.gold -= row.GoldCost;
  EXPECT_EQ(Get(0), Applied({}, own));
  EXPECT_EQ(Get(1), Applied({}, c.target));
  EXPECT_EQ(m.Player[1].SkipTurn, c.targetSkips);
}

INSTANTIATE_TEST_SUITE_P(AllCards, EffectTable, ::testing::ValuesIn(kEffects));

TEST(EffectTableCoverage, ListsEveryCode) {
  bool seen[67] = {};
  for (const EffectCase& c : kEffects) seen[c.code] = true;
  for (int code = 1; code <= 66; ++code) EXPECT_TRUE(seen[code]) << code;
}

class CardEffects : public ::testing::Test, public MatchFixture {
 protected:
  void SetUp() override { Start(2); }
  // Plays `id` from slot 0 of seat 0 against seat 1.
  void Play(int id) {
    GiveHand(0, {id});
    Resolve(0, 1);
  }
};

TEST_F(CardEffects, AHitReachesTheCastleOnlyPastTheWall) {
  Set(1, {.wall = 4, .castle = 20});
  MatchTestAccess(m).Hit(1, 9);
  EXPECT_EQ(m.Wall[1].Height, 0);
  EXPECT_EQ(m.Castle[1].Height, 15);

  Set(1, {.wall = 4, .castle = 20});
  Play(card::QuickSand);  // wall damage 5: the excess is lost
  EXPECT_EQ(m.Wall[1].Height, 0);
  EXPECT_EQ(m.Castle[1].Height, 20);

  Set(1, {.wall = 0, .castle = 5});
  Play(card::Lightning);
  EXPECT_EQ(m.Wall[1].Height, 0);
  EXPECT_EQ(m.Castle[1].Height, 3);
}

TEST_F(CardEffects, HalvingRoundsTowardTheVictim) {
  Set(1, {.wall = 7, .gold = 7});
  Set(0, {.wall = 39});
  Play(card::PixieThief);
  EXPECT_EQ(m.Gold[1].Stock, 4);
  EXPECT_EQ(m.Gold[0].Stock, 30 + 3 - 3);  // got 3, paid 3
  Play(card::CrystalGolem);
  EXPECT_EQ(m.Wall[1].Height, 4);
  EXPECT_EQ(m.Wall[0].Height, MaxWall);  // 39 + 3, held at the limit
}

TEST_F(CardEffects, ShockingGraspWithoutATempleDoesNothing) {
  Set(0, {.manaProd = 0});
  Set(1, {});
  Play(card::ShockingGrasp);
  EXPECT_EQ(Get(1), SeatState{});
}

// Luck-dependent effects, with C's economy tuned to the luck each case needs.
struct LuckCase {
  const char* name;
  int card;
  SeatState own;
  int luck;
  int targetWall;  // T starts with wall 20
  int ownWall;     // C starts with the wall in `own`
  int ownGold;     // after paying
};

const LuckCase kLuckCases[] = {
    // costs 7, stocks and productions 21, two seats: (7 + 21 + 2 + 1) * 6 / 5 = 37, odd
    {"Vampire Lord odd", card::VampireLord, {10, 30, 5, 5, 5, 2, 2, 2}, 37, 12, 10, 1},
    {"Elven archers last digit 8", card::ElvenArchers, {10, 30, 6, 6, 6, 0, 0, 0}, 28, 20, 10, 3},
    {"Elven archers odd", card::ElvenArchers, {10, 30, 6, 6, 5, 0, 0, 0}, 27, 14, 10, 2},
    {"Ballista odd, last digit 5", card::Ballista, {10, 30, 35, 30, 30, 3, 3, 3}, 135, 12, 10, 24},
    {"Misty Woods last digit 2", card::MistyWoods, {10, 30, 6, 6, 6, 0, 0, 0}, 32, 20, 10, 26},
    {"Hell Beast odd", card::HellBeast, {10, 30, 6, 6, 6, 0, 0, 0}, 33, 12, 5, 4},
};

class LuckEffects : public ::testing::TestWithParam<LuckCase>, public MatchFixture {};

TEST_P(LuckEffects, StrikeAsTheLuckSays) {
  const LuckCase& c = GetParam();
  Start(2);
  Set(0, c.own);
  Set(1, {});
  GiveHand(0, {c.card});
  EXPECT_EQ(m.LuckValue(m.Hand[0][0]), c.luck);
  Resolve(0, 1);
  EXPECT_EQ(m.Wall[1].Height, c.targetWall);
  EXPECT_EQ(m.Wall[0].Height, c.ownWall);
  EXPECT_EQ(m.Gold[0].Stock, c.ownGold);
}

INSTANTIATE_TEST_SUITE_P(Cases, LuckEffects, ::testing::ValuesIn(kLuckCases), CaseName());

TEST_F(CardEffects, LimitsApplyToEverySeatButTheStockLimitOnlyToThePlayer) {
  Set(0, {.wall = 38, .castle = 49, .mana = 498, .stone = 499, .gold = 497});
  Set(1, {.mana = 700, .gold = 3, .goldProd = 0});
  Play(card::Eden);
  EXPECT_EQ(Get(0).mana, MaxStock);
  EXPECT_EQ(Get(0).stone, MaxStock);
  EXPECT_EQ(Get(0).gold, MaxStock);
  Play(card::PowerStone);
  EXPECT_EQ(m.Wall[0].Height, MaxWall);
  EXPECT_EQ(m.Castle[0].Height, MaxCastle);
  Play(card::OrcChief);  // 5 gold taken from 3
  EXPECT_EQ(m.Gold[1].Stock, 0);
  Play(card::Flood);  // gold mine already 0
  EXPECT_EQ(m.Gold[1].Production, 0);
  EXPECT_EQ(m.Mana[1].Stock, 700);
}

TEST_F(CardEffects, ACardCostingTheWholeStockLeavesNone) {
  Set(0, {.gold = 8});
  Play(card::Knight);  // costs all 8 gold
  EXPECT_EQ(m.Gold[0].Stock, 0);
  Set(0, {.stone = 5});
  Play(card::ManaSpring);  // costs exactly the stone held
  EXPECT_EQ(m.Stone[0].Stock, 0);
}

TEST_F(CardEffects, EveryOtherSeatIncludesFallenSeatsButNotThePlayer) {
  Start(3);
  for (int s = 0; s < 3; ++s) Set(s, {});
  MatchTestAccess(m).EliminateSeat(2);
  edit().Stone[2].Stock = 10;
  GiveHand(0, {card::StoneShortage});
  Resolve(0, 1);
  EXPECT_EQ(m.Stone[0].Stock, 30);
  EXPECT_EQ(m.Stone[1].Stock, 27);
  EXPECT_EQ(m.Stone[2].Stock, 7);
}

TEST_F(CardEffects, PitLordCanFellThePlayer) {
  Set(0, {.wall = 0, .castle = 1});
  Set(1, {});
  Play(card::PitLord);
  EXPECT_TRUE(m.Player[0].Eliminated);
  EXPECT_EQ(m.Castle[0].Height, FallenCastle);
  EXPECT_EQ(m.Wall[1].Height, 17);
}

TEST_F(CardEffects, AFallenTargetIsEliminatedWithTheBrickSound) {
  Set(1, {.wall = 0, .castle = 3});
  Play(card::Griffon);
  EXPECT_TRUE(m.Player[1].Eliminated);
  EXPECT_EQ(m.Castle[1].Height, FallenCastle);
  EXPECT_EQ(m.Wall[1].Height, FallenWall);
  EXPECT_TRUE(m.MatchOver);
  EXPECT_EQ(m.MatchWinner, 0);
  // Fallen to the card: the brick fall replaces the click's cue, nothing sounds of its own.
  EXPECT_EQ(events.fell, (std::vector<Fell>{{1, true, false}}));
}

TEST_F(CardEffects, ALaterPlayRaisesAFallenWallToZero) {
  Start(3);
  MatchTestAccess(m).EliminateSeat(2);
  GiveHand(0, {card::Moat});
  Resolve(0, 1);
  EXPECT_EQ(m.Wall[2].Height, 0);
  EXPECT_EQ(m.Castle[2].Height, FallenCastle);
  EXPECT_EQ(events.fell.size(), 1u);  // only the fall itself, none for the later play
}

TEST_F(CardEffects, APlayEmptiesItsSlotLocksTheHandAndNarrates) {
  GiveHand(0, {card::Moat, card::Eden, card::Caravan});
  Set(0, {});
  MatchTestAccess(m).RefreshPlayable(false);
  Resolve(0, 1);
  EXPECT_TRUE(m.Hand[0][0].SlotEmpty);
  EXPECT_EQ(m.Player[0].CardsHeld, 2);
  EXPECT_TRUE(m.Hand[0][1].Locked);
  EXPECT_TRUE(m.Hand[0][2].Locked);
  EXPECT_EQ(events.chat, std::vector<std::string>{"Ann plays \"Moat\""});
}

TEST_F(CardEffects, APlayAgainCardRefreshesTheLocksFromTheNewStocks) {
  GiveHand(0, {card::Caravan, card::Knight, card::Moat});
  Set(0, {.stone = 30, .gold = 4});  // Knight needs 8 gold, Caravan brings 4
  MatchTestAccess(m).RefreshPlayable(false);
  EXPECT_TRUE(m.Hand[0][1].Locked);
  Resolve(0, 1);
  EXPECT_FALSE(m.Hand[0][1].Locked);
  EXPECT_FALSE(m.Hand[0][2].Locked);
}

class TeamEffects : public ::testing::Test, public MatchFixture {
 protected:
  void SetUp() override {
    Start(4, BattleKind::Team);  // teams 0, 1, 0, 1: seat 2 is seat 0's mate
    for (int s = 0; s < 4; ++s) Set(s, {});
  }
};

TEST_F(TeamEffects, AnEarthquakeShakesTheMateButAMageSparesIt) {
  GiveHand(0, {card::Earthquake, card::Mage});
  Resolve(0, 1);
  EXPECT_EQ(m.Wall[2].Height, 17);
  EXPECT_EQ(m.Castle[2].Height, 27);
  EXPECT_EQ(m.Wall[3].Height, 17);
  Resolve(1, 1);
  EXPECT_EQ(m.Mana[2].Stock, 30);
  EXPECT_EQ(m.Mana[3].Stock, 27);
  EXPECT_EQ(m.Mana[1].Production, 2);
}

TEST_F(TeamEffects, AQuickSandLeavesTheMateWhole) {
  GiveHand(0, {card::QuickSand});
  Resolve(0, 1);
  EXPECT_EQ(m.Wall[2].Height, 20);
  EXPECT_EQ(m.Wall[1].Height, 15);
  EXPECT_EQ(m.Wall[3].Height, 15);
}

}  // namespace
}  // namespace vlm::test
