#include "rules/position_value.h"

#include <algorithm>
#include <cmath>

namespace vlm {

namespace {

int StockSum(const Match& m, int s) {
  return std::min(m.Mana[s].Stock, 40) + std::min(m.Stone[s].Stock, 40) +
         std::min(m.Gold[s].Stock, 40);
}

int ProductionSum(const Match& m, int s) {
  return m.Mana[s].Production + m.Stone[s].Production + m.Gold[s].Production;
}

// What one seat has: its castle counts most, and more the nearer it is to falling; its wall
// shields the castle from most attacks; production and stocks pay for the next cards.
double Holdings(const Match& m, int s) {
  const double castle = m.Castle[s].Height;
  const double wall = m.Wall[s].Height;
  return castle + 0.5 * wall + 3.0 * ProductionSum(m, s) + 0.15 * StockSum(m, s) -
         30.0 * std::exp(-castle / 6.0);
}

}  // namespace

double PositionValue(const Match& m, int seat) {
  const int other = seat == 0 ? 1 : 0;
  if (m.MatchOver) return m.MatchWinner == seat ? DecidedValue : -DecidedValue;
  return Holdings(m, seat) - Holdings(m, other);
}

}  // namespace vlm
