// How good a position of a duel is for one seat, from what both seats show.
#pragma once

#include <array>

#include "rules/match.h"

namespace vlm {

// A decided match is worth this much to the winner and its negative to the loser.
inline constexpr double DecidedValue = 10000;

// What every player sees of one seat: its buildings and its economy.
struct SeatFigures {
  int Castle = 0, Wall = 0;
  int Mana = 0, Stone = 0, Gold = 0;
  int ManaProduction = 0, StoneProduction = 0, GoldProduction = 0;
  int Stuck = 0;
};

// `Stuck`: the cards of the hand that cannot be thrown away (the seat's own player sees them;
// of the other seat's hand only a guess knows them). Such a card holds its slot until it is
// played.
SeatFigures FiguresOf(const Match& match, int seat);

// Counts one slot of the seat's hand into its figures: the card `id`, unless the slot is empty.
// The valuation is fitted on hands read this way, so play and fitting read them alike.
void CountHandSlot(SeatFigures& figures, int id, bool empty);

// The inputs of the position's valuation: the same few readings of each seat, the seat that has
// just moved first, and the cards stuck in the mover's hand.
inline constexpr int SeatInputs = 13;
inline constexpr int PositionInputs = 2 * SeatInputs + 1;
using PositionReadings = std::array<double, PositionInputs>;
PositionReadings ReadPosition(const SeatFigures& mover, const SeatFigures& other);

// The log-odds that the seat that has just moved (`mover`) wins from here, as learned from
// seeded duels (rules/position_net.cpp).
double WinningOdds(const SeatFigures& mover, const SeatFigures& other);

// The value of the position for `seat`, against the other seat of a duel, after `seat` has
// moved: its winning odds in the units of a castle's height, or +-DecidedValue once the match is
// over. Reads only values both seats can see.
double PositionValue(const Match& match, int seat);

}  // namespace vlm
