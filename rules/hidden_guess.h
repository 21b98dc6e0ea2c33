// A guess at what one seat's player cannot see: the other seats' cards and the deck.
#pragma once

#include <array>
#include <vector>

#include "rules/gtypes.h"
#include "rules/random.h"

namespace vlm {

class Match;

struct HiddenGuess {
  int Seat = 0;  // the seat whose player guesses; its own hand is never replaced
  // The card of every slot of every other seat, empty slots included (their old card shows
  // nothing). The guessing seat's row is ignored.
  std::array<std::array<int, HandSize>, SeatSlots> Hands{};
  std::vector<int> Deck;  // the cards still to be drawn, in any order
};

// The cards `seat`'s player cannot place: every card of the catalogue that is not in its own
// hand, in card order. The other hands and the deck are made of these.
std::vector<int> UnseenCards(const Match& match, int seat);

// Deals the unseen cards at random over the other seats' slots; the rest is the deck.
HiddenGuess GuessHidden(const Match& match, int seat, RandomSource& random);

}  // namespace vlm
