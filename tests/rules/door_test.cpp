// Every action enters a match through Match::Apply, which applies it whole or refuses it.
#include <functional>

#include "sim/trace.h"
#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

struct ArmedMatch : MatchFixture {
  // Three seats at war; seat 0 to act with a Fireball (needs a target), a Moat, a Plague and a
  // Red Dragon it cannot pay for.
  void Arm() {
    Start(3);
    for (int s = 0; s < m.SeatCount; ++s) Set(s, {});
    GiveHand(0, {card::Fireball, card::Moat, card::Plague, card::RedDragon, -1});
    edit().Gold[0].Stock = 5;  // short of the Red Dragon's gold
    MatchTestAccess(m).RefreshPlayable(false);
    events.Clear();
  }
};

class Door : public ::testing::Test, public ArmedMatch {};

struct RefusedCase {
  const char* name;
  std::function<void(ArmedMatch&)> setUp;
  Action action;
  Refusal why;
};

class Refused : public ::testing::TestWithParam<RefusedCase>, public ArmedMatch {};

TEST_P(Refused, ChangesNothing) {
  const RefusedCase& c = GetParam();
  Arm();
  if (c.setUp) c.setUp(*this);
  const sim::Json before = sim::StateJson(m);
  const bool awaiting = m.AwaitingTarget;
  events.Clear();

  const ActionResult result = m.Apply(c.action);
  EXPECT_FALSE(result.Applied);
  EXPECT_EQ(result.Why, c.why) << RefusalText(result.Why);
  EXPECT_EQ(m.Check(c.action), c.why);
  EXPECT_EQ(sim::StateJson(m), before);
  EXPECT_EQ(m.AwaitingTarget, awaiting);
  EXPECT_TRUE(events.chat.empty());
  EXPECT_TRUE(events.played.empty());
  EXPECT_TRUE(events.discarded.empty());
  EXPECT_TRUE(events.turnsStarted.empty());
}

void Waiting(ArmedMatch& d) {
  ASSERT_TRUE(d.Play(0).Applied);
  ASSERT_TRUE(d.m.AwaitingTarget);
}

using K = ActionKind;
INSTANTIATE_TEST_SUITE_P(
    Actions, Refused,
    ::testing::Values(
        RefusedCase{"another seat plays", nullptr, {K::PlaySlot, 1, 1}, Refusal::NotYourTurn},
        RefusedCase{"another seat discards", nullptr, {K::DiscardSlot, 2, 1}, Refusal::NotYourTurn},
        RefusedCase{"no seat ends the turn", nullptr, {K::EndTurn, -1, 0}, Refusal::NotYourTurn},
        RefusedCase{"a stale end of turn", nullptr, {K::EndTurn, 0, 1}, Refusal::NotYourTurn},
        RefusedCase{"slot past the hand", nullptr, {K::PlaySlot, 0, 6}, Refusal::NoSuchSlot},
        RefusedCase{"slot before the hand", nullptr, {K::DiscardSlot, 0, -1}, Refusal::NoSuchSlot},
        RefusedCase{"empty slot played", nullptr, {K::PlaySlot, 0, 4}, Refusal::EmptySlot},
        RefusedCase{"empty slot discarded", nullptr, {K::DiscardSlot, 0, 5}, Refusal::EmptySlot},
        RefusedCase{"unaffordable card", nullptr, {K::PlaySlot, 0, 3}, Refusal::Locked},
        RefusedCase{"second card of a turn",
                    [](ArmedMatch& d) { ASSERT_TRUE(d.Play(1).Applied); },
                    {K::PlaySlot, 0, 0},
                    Refusal::Locked},
        RefusedCase{"card after a discard",
                    [](ArmedMatch& d) { ASSERT_TRUE(d.Discard(3).Applied); },
                    {K::PlaySlot, 0, 1},
                    Refusal::Locked},
        RefusedCase{"plague discarded", nullptr, {K::DiscardSlot, 0, 2}, Refusal::NotDiscardable},
        RefusedCase{"play while a card waits", Waiting, {K::PlaySlot, 0, 1}, Refusal::CardWaiting},
        RefusedCase{
            "discard while a card waits", Waiting, {K::DiscardSlot, 0, 3}, Refusal::CardWaiting},
        RefusedCase{"target with nothing waiting",
                    nullptr,
                    {K::ChooseTarget, 0, 1},
                    Refusal::NoCardWaiting},
        RefusedCase{
            "take back with nothing waiting", nullptr, {K::TakeBack, 0, 0}, Refusal::NoCardWaiting},
        RefusedCase{"own seat as target", Waiting, {K::ChooseTarget, 0, 0}, Refusal::NotAnEnemy},
        RefusedCase{"seat not in the match", Waiting, {K::ChooseTarget, 0, 3}, Refusal::NotAnEnemy},
        RefusedCase{"fallen seat as target",
                    [](ArmedMatch& d) {
                      Waiting(d);
                      MatchTestAccess(d.m).EliminateSeat(
                          2);  // its player left while the card waited
                    },
                    {K::ChooseTarget, 0, 2},
                    Refusal::NotAnEnemy},
        RefusedCase{"another seat takes back", Waiting, {K::TakeBack, 1, 0}, Refusal::NotYourTurn},
        RefusedCase{"slot waiting for its deal",
                    [](ArmedMatch& d) { d.edit().Hand[0][1].AwaitingDeal = true; },
                    {K::PlaySlot, 0, 1},
                    Refusal::NotDealtYet},
        RefusedCase{"match over",
                    [](ArmedMatch& d) { d.edit().MatchOver = true; },
                    {K::EndTurn, 0, 0},
                    Refusal::MatchOver},
        RefusedCase{"leave after the match is over",
                    [](ArmedMatch& d) { d.edit().MatchOver = true; },
                    {K::Leave, 1, 1},
                    Refusal::MatchOver},
        RefusedCase{
            "a seat outside the match leaves", nullptr, {K::Leave, 3, 1}, Refusal::NoSuchSeat},
        RefusedCase{"no seat leaves", nullptr, {K::Leave, -1, 1}, Refusal::NoSuchSeat}),
    CaseName());

TEST_F(Door, ATeamMateIsNoTargetAndAnEnemyIs) {
  Start(4, BattleKind::Team);
  GiveHand(0, {card::Fireball});
  Set(0, {});
  MatchTestAccess(m).RefreshPlayable(false);
  ASSERT_TRUE(Play(0).Applied);
  ASSERT_TRUE(m.AwaitingTarget);
  EXPECT_EQ(Target(2).Why, Refusal::NotAnEnemy);
  EXPECT_TRUE(m.AwaitingTarget);
  EXPECT_TRUE(Target(3).Applied);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_TRUE(m.Hand[0][0].SlotEmpty);
}

TEST_F(Door, ATakenBackCardStaysAndCanBePlayedLater) {
  Arm();
  ASSERT_TRUE(Play(0).Applied);
  const ActionResult back = m.Apply({ActionKind::TakeBack, 0, 0});
  EXPECT_TRUE(back.Applied);
  EXPECT_FALSE(m.AwaitingTarget);
  EXPECT_FALSE(m.Hand[0][0].SlotEmpty);
  EXPECT_EQ(m.Player[0].CardsHeld, 4);
  EXPECT_TRUE(Play(1).Applied);  // the hand answers again
  EXPECT_TRUE(m.Hand[0][1].SlotEmpty);
}

TEST_F(Door, ALockedCardMayStillBeDiscardedAndFlies) {
  Arm();
  const ActionResult result = Discard(3);
  EXPECT_TRUE(result.Applied);
  EXPECT_EQ(result.Why, Refusal::None);
  EXPECT_TRUE(m.Hand[0][3].SlotEmpty);
  EXPECT_EQ(events.discarded, (std::vector<std::pair<int, int>>{{0, 3}}));
  EXPECT_TRUE(Discard(1).Applied);  // more than one discard a turn
}

TEST_F(Door, AnEndOfTurnNamesTheEndingSeatSoARepeatIsRefused) {
  Arm();
  ASSERT_TRUE(EndTurn().Applied);
  EXPECT_EQ(m.CurrentSeat, 1);
  const ActionResult repeat = m.Apply({ActionKind::EndTurn, 0, 0});
  EXPECT_EQ(repeat.Why, Refusal::NotYourTurn);
  EXPECT_EQ(m.CurrentSeat, 1);
}

}  // namespace
}  // namespace vlm::test
