#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

class MatchState : public ::testing::Test, public MatchFixture {};

std::set<int> HeldCards(const Match& m, int seats) {
  std::set<int> held;
  for (int s = 0; s < seats; ++s) {
    for (const Card& card : m.Hand[s]) {
      if (!card.SlotEmpty) held.insert(card.CardId);
    }
  }
  return held;
}

int DealtCount(const Match& m) {
  int count = 0;
  for (int id = 0; id < CatalogueSize; ++id) count += m.DeckUsage[id] ? 1 : 0;
  return count;
}

TEST_F(MatchState, ANewMatchHasTheStartValuesAndSixCardsEverywhere) {
  SeededRandom seeded(7);
  Match fresh(events, seeded);
  for (int s = 0; s < SeatSlots; ++s) {
    EXPECT_EQ(fresh.Player[s].CardsHeld, 6);
    EXPECT_EQ(fresh.Player[s].Team, 0);
    EXPECT_EQ(fresh.Wall[s].Height, StartWall);
    EXPECT_EQ(fresh.Castle[s].Height, StartCastle);
    EXPECT_EQ(fresh.Gold[s].Stock, StartGold);
    EXPECT_EQ(fresh.Mana[s].Production, StartProduction);
  }
  EXPECT_EQ(HeldCards(fresh, 4).size(), 24u);
}

TEST_F(MatchState, ADuelDealsAllFourHandsFromOneDeck) {
  Start(2);
  EXPECT_EQ(HeldCards(m, 4).size(), 24u);
  EXPECT_EQ(DealtCount(m), 24);
  const std::set<int> parked = [&] {
    std::set<int> cards;
    for (int s = 2; s < 4; ++s) {
      for (const Card& card : m.Hand[s]) cards.insert(card.CardId);
    }
    return cards;
  }();
  // The 42 cards left are drawn before the deck is renewed; none of them is a parked card.
  for (int draw = 0; draw < 42; ++draw)
    EXPECT_EQ(parked.count(MatchTestAccess(m).DrawCardId()), 0u);
  EXPECT_EQ(DealtCount(m), 66);
}

TEST_F(MatchState, ARenewedDeckKeepsExactlyTheHeldCardsOut) {
  Start(2);
  edit().Hand[0][3].SlotEmpty = true;  // a played card goes back into the renewed deck
  const std::set<int> held = HeldCards(m, 4);
  for (int draw = 0; draw < 42; ++draw) MatchTestAccess(m).DrawCardId();
  const int drawn = MatchTestAccess(m).DrawCardId();
  EXPECT_EQ(held.count(drawn), 0u);
  for (int id = 0; id < CatalogueSize; ++id) {
    EXPECT_EQ(m.DeckUsage[id], held.count(id) == 1 || id == drawn) << "card " << id;
  }
}

// Gives the numbers it is told, in turn, then zeros.
class ScriptedRandom : public RandomSource {
 public:
  std::vector<int> next;
  int Below(int n) override {
    if (next.empty()) return 0;
    const int v = next.front();
    next.erase(next.begin());
    EXPECT_LT(v, n);
    return v;
  }
};

// A draw takes one random number below the count of undealt cards, and the numbers map one to
// one onto those cards: so each undealt card is exactly as likely, and no dealt one can come.
TEST_F(MatchState, EachRandomNumberOfADrawNamesADifferentUndealtCard) {
  std::set<int> drawn, undealt;
  for (int r = 0; r < 42; ++r) {
    ScriptedRandom numbers;
    Match x(events, numbers);
    MatchTestAccess(x).State().SeatCount = 2;
    x.StartMatch();
    if (r == 0)
      for (int id = 0; id < CatalogueSize; ++id)
        if (!x.DeckUsage[id]) undealt.insert(id);
    numbers.next = {r};
    const int id = MatchTestAccess(x).DrawCardId();
    EXPECT_EQ(undealt.count(id), 1u) << "number " << r;
    drawn.insert(id);
  }
  EXPECT_EQ(drawn, undealt);
}

// Cards marked dealt by other means than a draw are never drawn.
TEST_F(MatchState, ACardMarkedDealtFromOutsideIsNotDrawn) {
  Start(2);
  for (int id = 0; id < CatalogueSize; ++id) edit().DeckUsage[id] = id != card::Moat;
  EXPECT_EQ(MatchTestAccess(m).DrawCardId(), card::Moat);
  EXPECT_TRUE(m.DeckUsage[card::Moat]);
}

TEST_F(MatchState, CardsAreLockedByCostUnlessAllAreLocked) {
  Start(2);
  GiveHand(0, {card::RedDragon, card::Eden, card::Caravan, card::StoneShortage, card::Plague});
  Set(0, {.mana = 5, .stone = 9, .gold = 10});
  MatchTestAccess(m).RefreshPlayable(false);
  EXPECT_FALSE(m.Hand[0][0].Locked);  // costs 9, 5, 10: exactly the stocks
  for (int slot = 1; slot < 5; ++slot) EXPECT_FALSE(m.Hand[0][slot].Locked);
  edit().Stone[0].Stock = 8;
  MatchTestAccess(m).RefreshPlayable(false);
  EXPECT_TRUE(m.Hand[0][0].Locked);
  MatchTestAccess(m).RefreshPlayable(true);
  for (const Card& card : m.Hand[0]) EXPECT_TRUE(card.Locked);
}

TEST_F(MatchState, ASecondMatchStartsClean) {
  Start(3);
  edit().Player[1].SkipTurn = true;
  edit().Player[2].Eliminated = true;
  edit().Hand[0][0].SlotEmpty = true;
  edit().Player[0].CardsHeld = 5;
  edit().MatchOver = true;
  edit().MatchClock = 99;
  edit().BattleType = BattleKind::Team;
  edit().Player[3].Team = 1;
  Start(2);
  for (int s = 0; s < SeatSlots; ++s) {
    EXPECT_EQ(m.Player[s].CardsHeld, 6);
    EXPECT_FALSE(m.Player[s].SkipTurn);
    EXPECT_FALSE(m.Player[s].Eliminated);
    EXPECT_EQ(m.Player[s].Team, s);
    EXPECT_EQ(m.CastleTop[s], s);
    for (const Card& card : m.Hand[s]) EXPECT_FALSE(card.SlotEmpty);
  }
  EXPECT_FALSE(m.MatchOver);
  EXPECT_EQ(m.MatchClock, 0);
  EXPECT_EQ(m.CurrentSeat, 0);
  EXPECT_EQ(m.TargetSeat, 1);
}

TEST_F(MatchState, StartMatchKeepsTheTeamsOfATeamBattle) {
  Start(4, BattleKind::Team);
  edit().Castle[1].Height = -8;
  edit().Player[2].Team = 1;
  edit().Player[3].Team = 0;
  edit().CastleTop[2] = 1;
  m.StartMatch();
  EXPECT_EQ(m.Castle[1].Height, StartCastle);
  EXPECT_EQ(m.Player[2].Team, 1);
  EXPECT_EQ(m.CastleTop[2], 1);
  EXPECT_EQ(events.matchesBegun, 1);
}

TEST_F(MatchState, ResetSeatsRestoresBuildingsAndEconomy) {
  Start(2);
  Set(1, {.wall = 3, .castle = -8, .mana = 400, .stone = 0, .gold = 1, .manaProd = 9});
  edit().Player[1].Eliminated = true;
  edit().MatchOver = true;
  edit().MatchScore = 1234;
  edit().MatchWinner = 0;
  m.ResetSeats();
  EXPECT_EQ(Get(1), (SeatState{10, 20, 5, 5, 5, 2, 2, 2}));
  EXPECT_FALSE(m.Player[1].Eliminated);
  EXPECT_FALSE(m.MatchOver);
  EXPECT_EQ(m.MatchScore, 0);
  EXPECT_EQ(m.MatchWinner, -1);
}

}  // namespace
}  // namespace vlm::test
