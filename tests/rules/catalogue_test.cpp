#include <gtest/gtest.h>

#include <set>

#include "rules/catalogue.h"

namespace vlm {
namespace {

TEST(Catalogue, EveryEffectCodeBelongsToExactlyOneCard) {
  std::set<int> codes;
  for (int id = 0; id < CatalogueSize; ++id) {
    const int code = Catalogue[id].EffectCode;
    EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
    if (id >= 8) {
      EXPECT_EQ(code, id + 1) << Catalogue[id].CardName;
    }
    EXPECT_EQ(CardIdOfEffect(code), id);
  }
  EXPECT_EQ(codes.size(), 66u);
  EXPECT_EQ(*codes.begin(), 1);
  EXPECT_EQ(*codes.rbegin(), 66);
  const int firstEight[] = {4, 5, 6, 7, 8, 3, 2, 1};
  for (int id = 0; id < 8; ++id) EXPECT_EQ(Catalogue[id].EffectCode, firstEight[id]);
  // A code from outside that names no card finds none, and every card does something.
  for (int code : {-1000, -1, 0, 67, 255, 256, 1000}) EXPECT_EQ(CardIdOfEffect(code), -1) << code;
  for (int id = 0; id < CatalogueSize; ++id) EXPECT_GT(Catalogue[id].Effect.count, 0) << id;
}

TEST(Catalogue, OnlyKnightImpAndCaravanPlayAgainAndOnlyPlagueStays) {
  for (int id = 0; id < CatalogueSize; ++id) {
    const bool again = id == card::Knight || id == card::Imp || id == card::Caravan;
    EXPECT_EQ(Catalogue[id].PlayAgain, again) << Catalogue[id].CardName;
    EXPECT_EQ(Catalogue[id].Discardable, id != card::Plague) << Catalogue[id].CardName;
  }
  EXPECT_EQ(Catalogue[card::PixieThief].CardName, "Pixie thief");
  EXPECT_EQ(Catalogue[card::Warewolf].CardName, "Warewolf");
}

TEST(AssignCard, CopiesTheRowAndLeavesTheSlotStateAlone) {
  Card card;
  card.SlotEmpty = true;
  card.Locked = true;
  EXPECT_EQ(AssignCard(card, card::Plague), 64);
  EXPECT_EQ(card.CardName, "Plague");
  EXPECT_EQ(card.CardId, card::Plague);
  EXPECT_EQ(card.StoneCost + card.ManaCost + card.GoldCost, 0);
  EXPECT_FALSE(card.Discardable);
  EXPECT_TRUE(card.SlotEmpty);
  EXPECT_TRUE(card.Locked);

  AssignCard(card, card::Knight);
  EXPECT_TRUE(card.Discardable);
  EXPECT_TRUE(card.PlayAgain);
  EXPECT_TRUE(card.NeedsTarget);
  AssignCard(card, card::Ranger);
  EXPECT_FALSE(card.PlayAgain);

  AssignCard(card, card::RedDragon);
  EXPECT_EQ(card.StoneCost, 9);
  EXPECT_EQ(card.ManaCost, 5);
  EXPECT_EQ(card.GoldCost, 10);
  EXPECT_EQ(card.EffectCode, 57);
  AssignCard(card, card::Moat);
  EXPECT_FALSE(card.NeedsTarget);

  for (int stray : {-1, 66, 100}) {
    EXPECT_EQ(AssignCard(card, stray), 0);
    EXPECT_EQ(card.CardId, card::Moat);
    EXPECT_EQ(card.CardName, "Moat");
  }
}

}  // namespace
}  // namespace vlm
