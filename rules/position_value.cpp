#include "rules/position_value.h"

#include <algorithm>
#include <cmath>

#include "rules/catalogue.h"
#include "rules/position_net.h"

namespace vlm {

namespace {

// Stocks beyond this buy nothing more in the next turns.
constexpr int StockCounted = 40;

// One seat's readings: castle and wall, how near the castle is to falling, stocks, production,
// and the race in logarithms (what it takes to fell the castle, what the seat earns to fell the
// other's).
void ReadSeat(const SeatFigures& s, double* out) {
  const double castle = s.Castle, wall = s.Wall;
  const int mana = std::min(s.Mana, StockCounted), stone = std::min(s.Stone, StockCounted),
            gold = std::min(s.Gold, StockCounted);
  const double income =
      s.ManaProduction + s.StoneProduction + s.GoldProduction + (mana + stone + gold) / 6.0;
  out[0] = castle / 10;
  out[1] = wall / 10;
  out[2] = std::exp(-castle / 5);
  out[3] = std::exp(-(castle + wall) / 10);
  out[4] = mana / 10.0;
  out[5] = stone / 10.0;
  out[6] = gold / 10.0;
  out[7] = s.ManaProduction / 2.0;
  out[8] = s.StoneProduction / 2.0;
  out[9] = s.GoldProduction / 2.0;
  out[10] = std::log(std::max(castle + wall, 0.0) + 1);
  out[11] = std::log(income + 1);
  out[12] = std::log(std::max(castle, 0.0) + 1);
}

// The log-odds in castle heights: about what one more castle height is worth early on.
constexpr double OddsScale = 16.0;

}  // namespace

void CountHandSlot(SeatFigures& f, int id, bool empty) {
  if (!empty && id >= 0 && id < CatalogueSize && !Catalogue[id].Discardable) ++f.Stuck;
}

SeatFigures FiguresOf(const Match& m, int s) {
  SeatFigures f{m.Castle[s].Height,    m.Wall[s].Height,    m.Mana[s].Stock,
                m.Stone[s].Stock,      m.Gold[s].Stock,     m.Mana[s].Production,
                m.Stone[s].Production, m.Gold[s].Production};
  for (const Card& card : m.Hand[s]) CountHandSlot(f, card.CardId, card.SlotEmpty);
  return f;
}

PositionReadings ReadPosition(const SeatFigures& mover, const SeatFigures& other) {
  PositionReadings r{};
  ReadSeat(mover, r.data());
  ReadSeat(other, r.data() + SeatInputs);
  r[2 * SeatInputs] = mover.Stuck;
  return r;
}

double WinningOdds(const SeatFigures& mover, const SeatFigures& other) {
  const PositionNet& net = LearnedPositionNet;
  const PositionReadings x = ReadPosition(mover, other);
  double z = net.Bias;
  for (int k = 0; k < PositionInputs; ++k) z += net.Linear[k] * x[k];
  for (int j = 0; j < PositionHidden; ++j) {
    double a = net.HiddenBias[j];
    for (int k = 0; k < PositionInputs; ++k) a += net.Hidden[j][k] * x[k];
    z += net.Out[j] * std::tanh(a);
  }
  return z;
}

double PositionValue(const Match& m, int seat) {
  const int other = seat == 0 ? 1 : 0;
  if (m.MatchOver) return m.MatchWinner == seat ? DecidedValue : -DecidedValue;
  return OddsScale * WinningOdds(FiguresOf(m, seat), FiguresOf(m, other));
}

}  // namespace vlm
