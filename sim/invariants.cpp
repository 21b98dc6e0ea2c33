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

// The card in a slot, -1 for an empty one, without a branch.
std::int32_t SlotCard(const Card& card) {
  return card.CardId | -static_cast<std::int32_t>(card.SlotEmpty);
}

// The seats' buildings and resources, without a word of text: almost always all hold, so the
// named checks run only when this finds one broken.
bool ValuesHold(const MatchState& m, int actingSeat) {
  bool ok = static_cast<unsigned>(m.CurrentSeat) < static_cast<unsigned>(m.SeatCount);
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
  return ok;
}

// Card ids counted by the check: the catalogue's, and the rest of a word of eight for any other.
constexpr int CountedIds = (CatalogueSize / 8 + 1) * 8;
static_assert(CountedIds > CatalogueSize && CountedIds <= DeckFlagCount);

// Every card of every hand: held once, dealt, in the catalogue, and each seat's CardsHeld its
// non-empty slots. `hands` and `held` receive the hands as seen (-1 for an empty slot).
bool CardsHold(const MatchState& m,
               std::array<std::array<std::int32_t, HandSize>, SeatSlots>& hands,
               std::array<std::int32_t, SeatSlots>& held) {
  // How often each card is held, one byte per card; every id outside the catalogue counts in
  // the last byte, which no DeckUsage flag covers. Adding 0 for an empty slot keeps the loop
  // free of a branch on each card: which slots are empty follows no pattern the processor could
  // guess.
  constexpr unsigned Outside = CountedIds - 1;
  alignas(8) std::uint8_t counts[CountedIds] = {};
  bool ok = true;
  for (int s = 0; s < SeatSlots; ++s) {
    int nonEmpty = 0;
    for (int slot = 0; slot < HandSize; ++slot) {
      const Card& card = m.Hand[s][slot];
      const unsigned present = !card.SlotEmpty;
      const auto id = static_cast<unsigned>(card.CardId);
      counts[id < Outside ? id : Outside] += static_cast<std::uint8_t>(present);
      nonEmpty += static_cast<int>(present);
      hands[s][slot] = SlotCard(card);
    }
    held[s] = nonEmpty;
    ok &= m.Player[s].CardsHeld == nonEmpty;
  }
  // Eight cards at a time: none held twice (no count above 1), and each held card dealt (a count
  // of 1 over a flag of 1; the flags after the catalogue's count as clear).
  std::uint64_t wrong = 0;
  for (int word = 0; word < CountedIds / 8; ++word) {
    std::uint64_t count, dealt;
    std::memcpy(&count, counts + 8 * word, sizeof count);
    std::memcpy(&dealt, m.DeckUsage.data() + 8 * word, sizeof dealt);
    if (word == CatalogueSize / 8) dealt &= (std::uint64_t{1} << (8 * (CatalogueSize % 8))) - 1;
    wrong |= (count & 0xFEFEFEFEFEFEFEFEULL) | (count & ~dealt);
  }
  return ok && wrong == 0;
}

void ReportValues(const Match& m, int actingSeat, std::vector<std::string>& broken) {
  if (static_cast<unsigned>(m.CurrentSeat) >= static_cast<unsigned>(m.SeatCount))
    broken.push_back("seat to move outside the match (" + std::to_string(m.CurrentSeat) + ")");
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
}

void ReportCards(const Match& m, std::vector<std::string>& broken) {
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

}  // namespace

void CheckInvariants(const Match& m, int actingSeat, std::vector<std::string>& broken) {
  InvariantChecker().CheckAll(m, actingSeat, broken);
}

void InvariantChecker::CheckAll(const Match& m, int actingSeat, std::vector<std::string>& broken) {
  const bool values = ValuesHold(m.State(), actingSeat);
  const bool cards = CardsHold(m.State(), hands_, held_);
  // The check after an action builds on hands whose cards all held (each one in the catalogue);
  // after a broken one the next check is whole again.
  kept_ = cards;
  seatToMove_ = m.CurrentSeat;
  if (!values) ReportValues(m, actingSeat, broken);
  if (!cards) ReportCards(m, broken);
}

void InvariantChecker::CheckTurnStart(const Match& m, std::vector<std::string>& broken) {
  CheckAll(m, -1, broken);
  if (!m.MatchOver && !m.InPlay(m.CurrentSeat))
    broken.push_back("seat " + std::to_string(m.CurrentSeat) + ": the seat to move is out");
}

void InvariantChecker::CheckAction(const Match& m, int actingSeat, int emptied,
                                   std::vector<std::string>& broken) {
  const int seat = m.CurrentSeat;
  if (!kept_ || seat != seatToMove_ || static_cast<unsigned>(seat) >= SeatSlots) {
    if (kept_ && seat != seatToMove_) {
      broken.push_back("seat " + std::to_string(seat) +
                       ": the seat to move changed within a turn, from " +
                       std::to_string(seatToMove_));
    }
    CheckAll(m, actingSeat, broken);
    return;
  }
  // The acting hand as the last check left it, less the slot emptied; each card there was
  // checked then and is checked again to be marked dealt.
  std::array<std::int32_t, HandSize>& hand = hands_[static_cast<std::size_t>(seat)];
  bool same = true, dealt = true;
  for (int slot = 0; slot < HandSize; ++slot) {
    const Card& card = m.Hand[seat][slot];
    const std::int32_t expected = slot == emptied ? -1 : hand[slot];
    same &= SlotCard(card) == expected;
    dealt &= expected < 0 || m.DeckUsage[static_cast<std::size_t>(expected)];
  }
  if (!same) {
    // A change the action cannot make: the whole check says what it broke.
    CheckAll(m, actingSeat, broken);
    return;
  }
  if (emptied >= 0 && emptied < HandSize && hand[emptied] >= 0) {
    hand[emptied] = -1;
    --held_[static_cast<std::size_t>(seat)];
  }
  bool ok = ValuesHold(m.State(), actingSeat) && dealt;
  for (int s = 0; s < SeatSlots; ++s) ok &= m.Player[s].CardsHeld == held_[s];
  if (!ok) CheckAll(m, actingSeat, broken);
}

}  // namespace vlm::sim
