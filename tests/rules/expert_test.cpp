// The Expert computer: what it may know, what it does with a won position, and its look-ahead
// copies.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "rules/expert_player.h"
#include "rules/hidden_guess.h"
#include "rules/match_test_access.h"
#include "rules/position_value.h"
#include "sim/trace.h"
#include "tests/rules/match_fixture.h"

namespace vlm::test {
namespace {

namespace fs = std::filesystem;

bool operator==(const Action& a, const Action& b) {
  return a.Kind == b.Kind && a.Seat == b.Seat && a.Value == b.Value;
}

std::string Describe(const Action& a) {
  return "kind " + std::to_string(static_cast<int>(a.Kind)) + " seat " + std::to_string(a.Seat) +
         " value " + std::to_string(a.Value);
}

// Deals new cards to everything `seat` cannot see: the other seats' hands (empty slots keep
// being empty) and which of the remaining cards are still in the deck.
void Rehide(Match& match, int seat, RandomSource& random) {
  std::vector<int> pool = UnseenCards(match, seat);
  MatchState& m = MatchTestAccess(match).State();
  for (std::size_t i = pool.size(); i > 1; --i)
    std::swap(pool[i - 1], pool[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
  m.DeckUsage.fill(false);
  for (const Card& card : m.Hand[seat]) {
    if (!card.SlotEmpty) m.DeckUsage[card.CardId] = true;
  }
  std::size_t next = 0;
  for (int s = 0; s < SeatSlots; ++s) {
    if (s == seat) continue;
    for (Card& card : m.Hand[s]) {
      const int id = pool[next++];
      AssignCard(card, id);
      if (!card.SlotEmpty) m.DeckUsage[id] = true;
    }
  }
  for (; next < pool.size(); ++next) {
    if (random.Below(2) == 0) m.DeckUsage[pool[next]] = true;  // dealt and played long ago
  }
}

class Expert : public ::testing::Test, public MatchFixture {
 protected:
  // A duel played at random through the door for `turns` turns, to a turn of either seat.
  void PlayAtRandom(int turns, std::uint64_t seed) {
    Start(2);
    SeededRandom choices(seed);
    for (int t = 0; t < turns && !m.MatchOver; ++t) {
      for (int tries = 0; tries < 3 && !m.MatchOver; ++tries) {
        const int slot = choices.Below(HandSize);
        const ActionKind kind =
            choices.Below(4) == 0 ? ActionKind::DiscardSlot : ActionKind::PlaySlot;
        m.Apply({kind, m.CurrentSeat, slot});
      }
      if (!m.MatchOver) EndTurn();
    }
  }
};

TEST_F(Expert, PositionsThatDifferOnlyInWhatItCannotSeeGetTheSameChoice) {
  int compared = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    PlayAtRandom(static_cast<int>(seed) * 3, seed);
    if (m.MatchOver) continue;
    const int me = m.CurrentSeat;
    SeededRandom otherDeck(seed + 100), rehiding(seed + 200);
    RecordingEvents otherEvents;
    Match other(m, otherEvents, otherDeck);  // another deck order
    Rehide(other, me, rehiding);
    int changed = 0;
    for (int slot = 0; slot < HandSize; ++slot)
      changed += other.Hand[1 - me][slot].CardId != m.Hand[1 - me][slot].CardId ? 1 : 0;
    ASSERT_GT(changed, 0);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Action seen = ExpertAction(m, seed);
    EXPECT_TRUE(seen == ExpertAction(other, seed)) << Describe(seen);
    EXPECT_EQ(m.Check(seen), Refusal::None) << Describe(seen);
    ++compared;
  }
  EXPECT_GE(compared, 6);
}

struct WinningCase {
  const char* name;
  SeatState enemy;
  std::vector<int> hand;
  std::vector<int> plays;  // the cards it plays in order, the last one felling the castle
};

class ExpertWins : public ::testing::TestWithParam<WinningCase>, public MatchFixture {};

TEST_P(ExpertWins, FellsTheCastleAsSoonAsItCan) {
  const WinningCase& c = GetParam();
  Start(2);
  Set(0, SeatState{});
  Set(1, c.enemy);
  GiveHand(0, {c.hand[0], c.hand[1], c.hand[2], c.hand[3], c.hand[4]});
  MatchTestAccess(m).RefreshPlayable(false);
  for (int card : c.plays) {
    const Action action = ExpertAction(m, 7);
    ASSERT_EQ(action.Kind, ActionKind::PlaySlot) << Describe(action);
    EXPECT_EQ(m.Hand[0][action.Value].CardId, card) << Catalogue[card].CardName;
    ASSERT_TRUE(m.Apply(action).Applied);
  }
  EXPECT_TRUE(m.MatchOver);
  EXPECT_EQ(m.MatchWinner, 0);
}

using namespace card;
const SeatState Weak{.wall = 0, .castle = 4};
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpertWins,
    ::testing::Values(
        WinningCase{"OneCardNow",
                    {.wall = 1, .castle = 6},
                    {Tower, Moat, Fireball, Treasury, DwarvenWall},
                    {Fireball}},
        WinningCase{"PlayAgainChain", Weak, {Tower, Ranger, Moat, Imp, Treasury}, {Imp, Ranger}}),
    CaseName());

// A fitted valuation that lost its sense (a sign turned, weights left at zero, readings fed in
// another order) would still play legal moves; these pairs of positions catch it.
TEST(LearnedValuation, FavoursWhatWinsDuels) {
  const SeatFigures even{.Castle = 20,
                         .Wall = 10,
                         .Mana = 8,
                         .Stone = 8,
                         .Gold = 8,
                         .ManaProduction = 2,
                         .StoneProduction = 2,
                         .GoldProduction = 2};
  struct Better {
    const char* name;
    SeatFigures mover, other;
  };
  auto with = [&](auto change) {
    SeatFigures f = even;
    change(f);
    return f;
  };
  const Better cases[] = {
      {"a higher castle", with([](SeatFigures& f) { f.Castle = 30; }), even},
      {"a higher wall", with([](SeatFigures& f) { f.Wall = 20; }), even},
      {"more production", with([](SeatFigures& f) { f.GoldProduction = 5; }), even},
      {"the other castle nearly felled", even, with([](SeatFigures& f) { f.Castle = 3; })},
      {"the other seat's production cut", even,
       with([](SeatFigures& f) { f.ManaProduction = f.StoneProduction = 1; })},
  };
  for (const Better& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_GT(WinningOdds(c.mover, c.other), WinningOdds(even, even) + 0.05);
  }
  // A card that cannot be thrown away blocks its slot.
  EXPECT_LT(WinningOdds(with([](SeatFigures& f) { f.Stuck = 1; }), even), WinningOdds(even, even));
  // Even figures with the mover's turn just spent: about an even match.
  EXPECT_NEAR(WinningOdds(even, even), 0.0, 1.0);
}

// The valuation was fitted on hands with their stuck cards counted; in play the count was left
// at 0, so a "Plague" held never lowered a position the Expert looked at.
TEST_F(Expert, ReadsTheStuckCardsOfTheHandItPlaysWith) {
  Start(2);
  GiveHand(0, {Plague, Fireball, -1, Moat});
  GiveHand(1, {Tower, Moat, Ranger, Imp, Caravan});
  EXPECT_EQ(FiguresOf(m, 0).Stuck, 1);
  EXPECT_EQ(FiguresOf(m, 1).Stuck, 0);
  MatchTestAccess(m).State().Hand[0][0].SlotEmpty = true;  // played: its slot is free
  EXPECT_EQ(FiguresOf(m, 0).Stuck, 0);
  // The same position valued with the card held is worse for the seat holding it.
  GiveHand(0, {Tower, Fireball, Moat, Ranger, Imp});
  const double free = PositionValue(m, 0);
  GiveHand(0, {Tower, Fireball, Moat, Ranger, Plague});
  EXPECT_LT(PositionValue(m, 0), free);
}

TEST_F(Expert, LookingAheadNeverWritesTheScoreFile) {
  // Seat 0 is a person's seat: a match it wins is scored, and in a real match written down.
  const fs::path folder =
      fs::temp_directory_path() / ("velmora-expert-" + std::to_string(getpid()));
  fs::create_directories(folder);
  Start(2);
  m.SetScoreFilePath((folder / "st.dat").string());
  Set(1, Weak);
  GiveHand(0, {Tower, Ranger, Moat, Imp, Treasury});
  MatchTestAccess(m).RefreshPlayable(false);
  const std::string before = sim::StateJson(m).dump();
  ExpertAction(m, 3);
  EXPECT_FALSE(fs::exists(folder / "st.dat"));
  EXPECT_EQ(sim::StateJson(m).dump(), before);  // the real match is only looked at
  fs::remove_all(folder);
}

TEST_F(Expert, LookAheadCopyKeepsWhatTheSeatSeesAndDrawsOnlyFromTheGuessedDeck) {
  PlayAtRandom(6, 4);
  ASSERT_FALSE(m.MatchOver);
  const int me = m.CurrentSeat;
  MatchTestAccess(m).State().Player[1 - me].Computer = true;
  SeededRandom guessing(5), draws(6);
  const HiddenGuess guess = GuessHidden(m, me, guessing);
  RecordingEvents seen;
  Match copy(m, guess, seen, draws);
  const sim::Json real = sim::StateJson(m);
  const sim::Json guessed = sim::StateJson(copy);
  EXPECT_EQ(guessed["seats"][me], real["seats"][me]);
  for (int slot = 0; slot < HandSize; ++slot) {
    if (!m.Hand[1 - me][slot].SlotEmpty) {
      EXPECT_EQ(copy.Hand[1 - me][slot].CardId, guess.Hands[1 - me][slot]);
    }
  }
  for (const char* key : {"wall", "castle", "mana", "stone", "gold", "held"})
    EXPECT_EQ(guessed["seats"][1 - me][key], real["seats"][1 - me][key]) << key;
  EXPECT_FALSE(copy.Player[1 - me].Computer);  // the look-ahead plays every seat itself
  EXPECT_TRUE(copy.ScoreFilePath.empty());
  // Every seat discards each turn, so every turn start draws.
  for (int turn = 0; turn < 12 && !copy.MatchOver; ++turn) {
    for (int slot = 0; slot < HandSize; ++slot) {
      if (copy.Apply({ActionKind::DiscardSlot, copy.CurrentSeat, slot}).Applied) break;
    }
    copy.Apply({ActionKind::EndTurn, copy.CurrentSeat, copy.CurrentSeat});
  }
  ASSERT_GE(seen.dealt.size(), 10u);
  for (const Dealt& d : seen.dealt) {
    EXPECT_NE(std::find(guess.Deck.begin(), guess.Deck.end(), d.cardId), guess.Deck.end())
        << Catalogue[d.cardId].CardName;
  }
}

TEST_F(Expert, SwappedDuelExchangesTheSeatsAndTheTurn) {
  PlayAtRandom(5, 9);
  SeededRandom unused(0);
  MatchEvents quiet;
  const Match swapped(m, Match::SwappedDuel{}, quiet, unused);
  const sim::Json real = sim::StateJson(m), other = sim::StateJson(swapped);
  EXPECT_EQ(other["seats"][0], real["seats"][1]);
  EXPECT_EQ(other["seats"][1], real["seats"][0]);
  EXPECT_EQ(other["current"], 1 - real["current"].get<int>());
  EXPECT_TRUE(swapped.Player[1].Computer);  // the computer can play the seat now in chair 1
  const Match back(swapped, Match::SwappedDuel{}, quiet, unused);
  EXPECT_EQ(sim::StateJson(back), real);
}

}  // namespace
}  // namespace vlm::test
