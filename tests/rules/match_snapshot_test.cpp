// A match's snapshot: taken, written, read back and taken up by another match; snapshots that
// are no match refused; the digest changes with what the machines must agree on and only that.
#include "rules/match_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

// A four-seat Team battle a few turns in, so every part of the state holds something.
class SnapshotTest : public ::testing::Test, public MatchFixture {
 protected:
  void SetUp() override {
    Start(4, BattleKind::Team);
    for (int turn = 0; turn < 5; ++turn) {
      Discard(0);
      EndTurn();
    }
    Set(2, {7, 13, 40, 41, 42, 1, 2, 3});
    edit().Player[3].SkipTurn = true;
  }
};

TEST_F(SnapshotTest, EncodedSnapshotReadsBackWholeAndResumesAnotherMatch) {
  const MatchSnapshot taken = TakeSnapshot(m);
  const std::string text = EncodeSnapshot(taken);
  ASSERT_LE(text.size(), kMaxSnapshotText);
  EXPECT_EQ(text.find_first_of(", \"%"), std::string::npos) << text;
  const std::optional<MatchSnapshot> read = DecodeSnapshot(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, taken);

  // Another machine's match, dealt otherwise, takes it up and plays on the same.
  RecordingEvents otherEvents;
  SeededRandom otherDeck{999};
  Match other{otherEvents, otherDeck};
  other.SetScoreFilePath("");
  other.Start(m.Setup());
  EXPECT_NE(MatchDigest(other), MatchDigest(m));
  ASSERT_TRUE(other.Resume(*read));
  EXPECT_EQ(TakeSnapshot(other), taken);
  EXPECT_EQ(MatchDigest(other), MatchDigest(m));
  EXPECT_EQ(other.Hand[2][0].CardName, m.Hand[2][0].CardName);  // the catalogue's fields too
  for (Match* match : {&m, &other}) {
    match->Apply({ActionKind::DiscardSlot, match->CurrentSeat, 1});
    match->Apply({ActionKind::EndTurn, match->CurrentSeat, match->CurrentSeat});
  }
  EXPECT_EQ(other.CurrentSeat, m.CurrentSeat);
  EXPECT_EQ(other.Player[3].SkipTurn, m.Player[3].SkipTurn);
}

TEST_F(SnapshotTest, TextsThatAreNoSnapshotAreRefused) {
  const std::string good = EncodeSnapshot(TakeSnapshot(m));
  const std::size_t firstDot = good.find('.');
  for (const std::string& bad :
       {std::string(), std::string("1."), good.substr(0, good.size() - 1), good + "0",
        "2" + good.substr(firstDot), good.substr(0, good.size() - 1) + "x",
        std::string(kMaxSnapshotText + 1, '1'), std::string("1..") + good.substr(firstDot + 1)}) {
    EXPECT_FALSE(DecodeSnapshot(bad)) << bad;
  }
}

struct BadCase {
  const char* name;
  std::function<void(MatchSnapshot&)> spoil;
};

class InvalidSnapshotTest : public SnapshotTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(InvalidSnapshotTest, IsRefusedAndChangesNothing) {
  MatchSnapshot s = TakeSnapshot(m);
  GetParam().spoil(s);
  EXPECT_FALSE(ValidSnapshot(s));
  EXPECT_FALSE(DecodeSnapshot(EncodeSnapshot(s)));
  const MatchSnapshot before = TakeSnapshot(m);
  EXPECT_FALSE(m.Resume(s));
  EXPECT_EQ(TakeSnapshot(m), before);
}

INSTANTIATE_TEST_SUITE_P(
    Snapshots, InvalidSnapshotTest,
    ::testing::Values(
        BadCase{"five_seats", [](MatchSnapshot& s) { s.SeatCount = 5; }},
        BadCase{"one_seat", [](MatchSnapshot& s) { s.SeatCount = 1; }},
        BadCase{"team_of_three", [](MatchSnapshot& s) { s.SeatCount = 3; }},
        BadCase{"duel_at_cycle",
                [](MatchSnapshot& s) {
                  s.SeatCount = 2;
                  s.Battle = BattleKind::Cycle;
                }},
        BadCase{"current_outside", [](MatchSnapshot& s) { s.CurrentSeat = 4; }},
        BadCase{"current_is_out",
                [](MatchSnapshot& s) { s.Seats[s.CurrentSeat].Eliminated = true; }},
        BadCase{"target_negative", [](MatchSnapshot& s) { s.TargetSeat = -1; }},
        BadCase{"pending_slot_outside", [](MatchSnapshot& s) { s.PendingSlot = HandSize; }},
        BadCase{"winner_outside", [](MatchSnapshot& s) { s.MatchWinner = 4; }},
        BadCase{"castle_above_limit", [](MatchSnapshot& s) { s.Seats[1].Castle = MaxCastle + 1; }},
        BadCase{"wall_above_limit", [](MatchSnapshot& s) { s.Seats[1].Wall = MaxWall + 1; }},
        BadCase{"negative_stock", [](MatchSnapshot& s) { s.Seats[0].Gold.Stock = -1; }},
        BadCase{"huge_production",
                [](MatchSnapshot& s) { s.Seats[0].Mana.Production = 2000000000; }},
        BadCase{"seven_cards_held", [](MatchSnapshot& s) { s.Seats[0].CardsHeld = 7; }},
        BadCase{"no_such_card",
                [](MatchSnapshot& s) { s.Seats[3].Hand[5].CardId = CatalogueSize; }},
        BadCase{"third_team", [](MatchSnapshot& s) { s.Seats[1].Team = 2; }}),
    CaseName{});

TEST_F(SnapshotTest, DigestFollowsWhatMachinesShareAndNothingElse) {
  const std::uint64_t digest = MatchDigest(m);
  EXPECT_EQ(DigestText(digest).size(), 16u);
  auto changed = [&](const std::function<void(MatchState&)>& change) {
    MatchFixture copy;
    copy.m = m;
    change(copy.edit());
    return MatchDigest(copy.m) != digest;
  };
  // Shared by every machine at a turn's start.
  EXPECT_TRUE(changed([](MatchState& s) { s.Mana[1].Stock += 1; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.Gold[3].Production += 1; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.Castle[2].Height -= 1; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.Hand[0][3].CardId = (s.Hand[0][3].CardId + 1) % 66; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.Hand[0][3].SlotEmpty = !s.Hand[0][3].SlotEmpty; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.CurrentSeat = (s.CurrentSeat + 1) % 4; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.RoundStartSeat = (s.RoundStartSeat + 1) % 4; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.Player[2].SkipTurn = !s.Player[2].SkipTurn; }));
  EXPECT_TRUE(changed([](MatchState& s) { s.Player[2].CardsHeld -= 1; }));
  // What one machine may hold alone for a moment, or only the dealer uses.
  EXPECT_FALSE(changed([](MatchState& s) { s.AwaitingTarget = !s.AwaitingTarget; }));
  EXPECT_FALSE(changed([](MatchState& s) { s.Hand[1][0].Locked = !s.Hand[1][0].Locked; }));
  EXPECT_FALSE(changed([](MatchState& s) { s.DeckUsage[10] = !s.DeckUsage[10]; }));
  EXPECT_FALSE(changed([](MatchState& s) { s.MatchClock += 5; }));
  EXPECT_FALSE(changed([](MatchState& s) { s.TargetSeat = (s.TargetSeat + 1) % 4; }));
}

}  // namespace
}  // namespace vlm::test
