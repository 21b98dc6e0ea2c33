#include "sim/invariants.h"

#include <array>
#include <cstdint>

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

// Set bits of x, counted inline: the library's popcount is a call on processors the build
// does not assume have the instruction.
constexpr int BitCount(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ULL;
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}
static_assert(BitCount(0) == 0 && BitCount(~0ULL) == 64 && BitCount(0x8000000000000101ULL) == 3);

// Every invariant at once, without a word of text: checked after every action, and almost always
// all hold, so the named checks below run only when this finds one broken.
bool AllHold(const Match& m, int actingSeat) {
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
  // One bit per card held, cards 0-63 and 64-65. A card held twice shows as fewer bits than
  // cards: counting them afterwards keeps the loop free of a chain from one card to the next.
  std::uint64_t low = 0, high = 0;
  int held = 0;
  for (int s = 0; s < SeatSlots; ++s) {
    int nonEmpty = 0;
    for (const Card& card : m.Hand[s]) {
      // Without a branch on each card: which slots are empty follows no pattern the processor
      // could guess.
      const bool present = !card.SlotEmpty;
      const auto id = static_cast<unsigned>(card.CardId);
      const bool known = id < static_cast<unsigned>(CatalogueSize);
      if (present && !known) return false;
      nonEmpty += present;
      const std::uint64_t bit = std::uint64_t{present} << (id & 63);
      low |= id < 64 ? bit : 0;
      high |= id < 64 ? 0 : bit;
      ok &= !present | m.DeckUsage[known ? id : 0];
    }
    ok &= m.Player[s].CardsHeld == nonEmpty;
    held += nonEmpty;
  }
  ok &= BitCount(low) + BitCount(high) == held;
  return ok;
}

}  // namespace

void CheckInvariants(const Match& m, int actingSeat, std::vector<std::string>& broken) {
  if (AllHold(m, actingSeat)) return;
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
