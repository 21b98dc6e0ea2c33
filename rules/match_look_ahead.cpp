// Copies of a match for looking ahead: the position as one seat sees it, the rest guessed.
#include <algorithm>
#include <utility>

#include "rules/catalogue.h"
#include "rules/hidden_guess.h"
#include "rules/match.h"

namespace vlm {

Match::Match(const Match& seen, const HiddenGuess& guess, MatchEvents& events, RandomSource& deck)
    : Match(seen, events, deck) {
  MatchState& st = state_;
  st.ScoreFilePath.clear();  // a look-ahead never writes a player's score file
  st.DealsItself = true;
  for (int s = 0; s < SeatSlots; ++s) {
    st.Player[s].Computer = false;
    if (s == guess.Seat) continue;
    for (int slot = 0; slot < HandSize; ++slot) {
      Card& card = st.Hand[s][slot];
      vlm::AssignCard(card, guess.Hands[s][slot]);
      card.AwaitingDeal = false;
    }
  }
  st.DeckUsage.fill(true);
  for (int id : guess.Deck) {
    if (id >= 0 && id < CatalogueSize) st.DeckUsage[id] = false;
  }
  undealtCount_ = -1;
}

Match::Match(const Match& other, SwappedDuel, MatchEvents& events, RandomSource& deck)
    : Match(other, events, deck) {
  MatchState& st = state_;
  std::swap(st.Player[0], st.Player[1]);
  std::swap(st.Castle[0], st.Castle[1]);
  std::swap(st.Wall[0], st.Wall[1]);
  std::swap(st.Mana[0], st.Mana[1]);
  std::swap(st.Stone[0], st.Stone[1]);
  std::swap(st.Gold[0], st.Gold[1]);
  std::swap(st.Hand[0], st.Hand[1]);
  std::swap(st.CastleTop[0], st.CastleTop[1]);
  auto otherChair = [](std::int32_t& seat) {
    if (seat == 0 || seat == 1) seat = 1 - seat;
  };
  otherChair(st.CurrentSeat);
  otherChair(st.TargetSeat);
  otherChair(st.RoundStartSeat);
  otherChair(st.MatchWinner);
  // The computer plays seat 1: in this view it plays the seat that moved there.
  st.Player[1].Computer = true;
  st.Player[0].Computer = false;
  st.ScoreFilePath.clear();
}

std::vector<int> UnseenCards(const Match& match, int seat) {
  std::array<bool, CatalogueSize> held{};
  for (const Card& card : match.Hand[seat]) {
    if (!card.SlotEmpty && card.CardId >= 0 && card.CardId < CatalogueSize)
      held[card.CardId] = true;
  }
  std::vector<int> unseen;
  for (int id = 0; id < CatalogueSize; ++id) {
    if (!held[id]) unseen.push_back(id);
  }
  return unseen;
}

HiddenGuess GuessHidden(const Match& match, int seat, RandomSource& random) {
  HiddenGuess guess;
  guess.Seat = seat;
  std::vector<int> pool = UnseenCards(match, seat);
  // The hidden slots take cards from the front of a shuffled pool, the deck is what is left.
  std::size_t next = 0;
  auto take = [&] {
    const std::size_t left = pool.size() - next;
    const std::size_t k = next + static_cast<std::size_t>(random.Below(static_cast<int>(left)));
    std::swap(pool[next], pool[k]);
    return pool[next++];
  };
  for (int s = 0; s < SeatSlots; ++s) {
    if (s == seat) continue;
    for (int slot = 0; slot < HandSize; ++slot) {
      // An empty slot holds no card: it gets a fixed one, so its old card tells nothing.
      guess.Hands[s][slot] = match.Hand[s][slot].SlotEmpty ? 0 : take();
    }
  }
  guess.Deck.assign(pool.begin() + static_cast<std::ptrdiff_t>(next), pool.end());
  return guess;
}

}  // namespace vlm
