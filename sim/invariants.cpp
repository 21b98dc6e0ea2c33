#include "sim/invariants.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace vlm::sim {

namespace {

// Checked often, so the text is only built for a broken invariant.
class Report {
 public:
  Report(std::vector<std::string>& broken, int seat) : broken_(broken), seat_(seat) {}
  void Expect(bool holds, const char* what, int value) {
    if (!holds) {
      broken_.push_back("seat " + std::to_string(seat_) + ": " + what + " (" +
                        std::to_string(value) + ")");
    }
  }

 private:
  std::vector<std::string>& broken_;
  int seat_;
};

// Card ids counted by the check: the catalogue's, and the rest of a word of eight for any other.
constexpr int CountedIds = (CatalogueSize / 8 + 1) * 8;
static_assert(CountedIds > CatalogueSize && CountedIds <= DeckFlagCount);

// Every invariant at once, without a word of text: checked after every action, and almost always
// all hold, so the named checks below run only when this finds one broken.
bool AllHold(const MatchState& m, int actingSeat) {
  bool ok = true;
  for (int s = 0; s < m.SeatCount; ++s) {
    const int wall = m.Wall[s].Height;
    const int castle = m.Castle[s].Height;
    ok &= m.Player[s].Eliminated ? wall >= FallenWall && castle <= FallenCastle
                                 : wall >= 0 && castle > 0;
    ok &= wall <= MaxWall && castle <= MaxCastle;
    const Resource &mana = m.Mana[s], &stone = m.Stone[s], &gold = m.Gold[s];
    // Six values at least 0 exactly when no sign bit is set in any of them.
    ok &= (mana.Stock | stone.Stock | gold.Stock | mana.Production | stone.Production |
           gold.Production) >= 0;
    ok &= s != actingSeat ||
          (mana.Stock <= MaxStock && stone.Stock <= MaxStock && gold.Stock <= MaxStock);
  }
  // How often each card is held, one byte per card; every id outside the catalogue counts in
  // the last byte, which no DeckUsage flag covers. Adding 0 for an empty slot keeps the loop
  // free of a branch on each card: which slots are empty follows no pattern the processor could
  // guess.
  constexpr unsigned Outside = CountedIds - 1;
  alignas(8) std::uint8_t held[CountedIds] = {};
  for (int s = 0; s < SeatSlots; ++s) {
    int nonEmpty = 0;
    for (const Card& card : m.Hand[s]) {
      const unsigned present = !card.SlotEmpty;
      const auto id = static_cast<unsigned>(card.CardId);
      held[id < Outside ? id : Outside] += static_cast<std::uint8_t>(present);
      nonEmpty += static_cast<int>(present);
    }
    ok &= m.Player[s].CardsHeld == nonEmpty;
  }
  // Eight cards at a time: none held twice (no count above 1), and each held card dealt (a count
  // of 1 over a flag of 1; the flags after the catalogue's count as clear).
  std::uint64_t wrong = 0;
  for (int word = 0; word < CountedIds / 8; ++word) {
    std::uint64_t counts, dealt;
    std::memcpy(&counts, held + 8 * word, sizeof counts);
    std::memcpy(&dealt, m.DeckUsage.data() + 8 * word, sizeof dealt);
    if (word == CatalogueSize / 8) dealt &= (std::uint64_t{1} << (8 * (CatalogueSize % 8))) - 1;
    wrong |= (counts & 0xFEFEFEFEFEFEFEFEULL) | (counts & ~dealt);
  }
  ok &= wrong == 0;
  return ok;
}

}  // namespace

void CheckInvariants(const Match& m, int actingSeat, std::vector<std::string>& broken) {
  if (AllHold(m.State(), actingSeat)) return;
  for (int s = 0; s < m.SeatCount; ++s) {
    Report report(broken, s);
    const int wall = m.Wall[s].Height;
    const int castle = m.Castle[s].Height;
    if (m.Player[s].Eliminated) {
      // A fallen seat keeps the wall of -1 it fell with until a later play raises it to 0.
      report.Expect(wall >= FallenWall, "fallen seat's wall below -1", wall);
      report.Expect(castle <= FallenCastle, "fallen seat's castle above -8", castle);
    } else {
      report.Expect(wall >= 0, "wall below 0", wall);
      report.Expect(castle > 0, "castle fallen but the seat is in play", castle);
    }
    report.Expect(wall <= MaxWall, "wall above 40", wall);
    report.Expect(castle <= MaxCastle, "castle above 50", castle);
    for (const Resource* r : {&m.Mana[s], &m.Stone[s], &m.Gold[s]}) {
      report.Expect(r->Stock >= 0, "stock below 0", r->Stock);
      report.Expect(r->Production >= 0, "production below 0", r->Production);
      if (s == actingSeat) report.Expect(r->Stock <= MaxStock, "stock above 500", r->Stock);
    }
  }

  std::array<bool, CatalogueSize> held{};
  for (int s = 0; s < SeatSlots; ++s) {
    Report report(broken, s);
    int nonEmpty = 0;
    for (const Card& card : m.Hand[s]) {
      if (card.SlotEmpty) continue;
      ++nonEmpty;
      const bool known = card.CardId >= 0 && card.CardId < CatalogueSize;
      report.Expect(known, "card outside the catalogue", card.CardId);
      if (!known) continue;
      report.Expect(!held[card.CardId], "card held twice", card.CardId);
      held[card.CardId] = true;
      report.Expect(m.DeckUsage[card.CardId], "held card not marked as dealt", card.CardId);
    }
    report.Expect(m.Player[s].CardsHeld == nonEmpty, "CardsHeld differs from the cards in hand",
                  m.Player[s].CardsHeld);
  }
}

}  // namespace vlm::sim
