// Dealing as an input: a match that is told which card a draw yields.
#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

class Dealing : public ::testing::Test, public MatchFixture {
 protected:
  // Two seats; seat 1 holds four cards, so its next turn start draws into slot 4.
  void StartTold() {
    Start(2);
    GiveHand(1, {card::Moat, card::Eden, card::Ranger, card::Fireball, -1, -1});
    Set(1, {});
    m.EditSetup([](MatchSetup& setup) { setup.DealsItself = false; });
  }
};

TEST_F(Dealing, AToldDrawWaitsForItsCardAndIsNotPlayableMeanwhile) {
  StartTold();
  const auto deckBefore = m.DeckUsage;
  ASSERT_TRUE(EndTurn().Applied);
  const Card& drawn = edit().Hand[1][4];
  EXPECT_FALSE(drawn.SlotEmpty);
  EXPECT_TRUE(drawn.AwaitingDeal);
  EXPECT_EQ(m.Player[1].CardsHeld, 5);
  EXPECT_TRUE(events.dealt.empty());  // nothing was drawn here
  EXPECT_EQ(m.DeckUsage, deckBefore);
  EXPECT_EQ(Play(4).Why, Refusal::NotDealtYet);
  EXPECT_EQ(Discard(4).Why, Refusal::NotDealtYet);

  EXPECT_TRUE(m.AssignCard(1, 4, card::Eden + 1));
  EXPECT_FALSE(drawn.AwaitingDeal);
  EXPECT_EQ(drawn.CardId, card::Eden + 1);
  EXPECT_TRUE(m.DeckUsage[card::Eden + 1]);
  EXPECT_TRUE(Play(4).Applied);
}

TEST_F(Dealing, ACardToldAfterThePlayOfTheTurnStaysLocked) {
  StartTold();
  ASSERT_TRUE(EndTurn().Applied);
  ASSERT_TRUE(Play(1).Applied);  // Eden locks the hand for the rest of the turn
  ASSERT_TRUE(m.AssignCard(1, 4, card::Moat + 1));
  EXPECT_TRUE(m.Hand[1][4].Locked);
}

TEST_F(Dealing, AToldCardOutsideTheHandOrCatalogueChangesNothing) {
  StartTold();
  ASSERT_TRUE(EndTurn().Applied);
  for (auto [seat, slot, id] :
       {std::tuple{4, 0, 1}, {1, 6, 1}, {1, 4, CatalogueSize}, {-1, 4, 1}, {1, 4, -1}}) {
    EXPECT_FALSE(m.AssignCard(seat, slot, id));
  }
  EXPECT_TRUE(m.Hand[1][4].AwaitingDeal);
}

}  // namespace
}  // namespace vlm::test
