#include "sim/invariants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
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

// A slot as one word: its card's id and whether it is empty, read from the card at once (the
// Locked flag and the catalogue's flags after them left out).
static_assert(offsetof(Card, SlotEmpty) == offsetof(Card, CardId) + 4 &&
              sizeof(Card::CardId) == 4 && sizeof(Card::SlotEmpty) == 1 &&
              offsetof(Card, CardId) + 8 <= sizeof(Card));
constexpr std::uint64_t SlotWordMask = 0xFF'FFFF'FFFFULL;
constexpr std::uint64_t EmptyBit = std::uint64_t{1} << 32;
// The word with the flags after SlotEmpty still in it.
std::uint64_t RawSlotWord(const Card& card) {
  std::uint64_t word;
  std::memcpy(&word, reinterpret_cast<const unsigned char*>(&card) + offsetof(Card, CardId),
              sizeof word);
  return word;
}
std::uint64_t SlotWord(const Card& card) {
  return RawSlotWord(card) & SlotWordMask;
}
bool Held(std::uint64_t word) {
  return (word & EmptyBit) == 0;
}
unsigned IdOf(std::uint64_t word) {
  return static_cast<std::uint32_t>(word);
}

// The cards marked dealt, one bit per card.
std::uint64_t DealtWord(const MatchState& m, int word) {
  std::uint64_t flags;  // one byte of 0 or 1 per card
  std::memcpy(&flags, m.DeckUsage.data() + 8 * word, sizeof flags);
  return (flags * 0x0102040810204080ULL) >> 56 << (8 * (word % 8));
}

// The seats' buildings and resources, without a word of text: almost always all hold, so the
// named checks run only when this finds one broken.
bool ValuesHold(const MatchState& m, int actingSeat) {
  // Each range as one unsigned comparison: v - low <= high - low exactly when low <= v <= high.
  const auto within = [](int v, int low, int high) {
    return static_cast<unsigned>(v - low) <= static_cast<unsigned>(high - low);
  };
  bool ok = static_cast<unsigned>(m.CurrentSeat) < static_cast<unsigned>(m.SeatCount);
  for (int s = 0; s < m.SeatCount; ++s) {
    const int wall = m.Wall[s].Height;
    const int castle = m.Castle[s].Height;
    // A fallen seat keeps the wall of -1 it fell with until a later play raises it to 0.
    const bool fallen = within(wall, FallenWall, MaxWall) & (castle <= FallenCastle);
    const bool standing = within(wall, 0, MaxWall) & within(castle, 1, MaxCastle);
    ok &= m.Player[s].Eliminated ? fallen : standing;
    const Resource &mana = m.Mana[s], &stone = m.Stone[s], &gold = m.Gold[s];
    // Six values at least 0 exactly when no sign bit is set in any of them.
    ok &= (mana.Stock | stone.Stock | gold.Stock | mana.Production | stone.Production |
           gold.Production) >= 0;
    ok &= (s != actingSeat) | (std::max({mana.Stock, stone.Stock, gold.Stock}) <= MaxStock);
  }
  return ok;
}

// Card ids counted by the check: the catalogue's, and the rest of a word of eight for any other.
constexpr int CountedIds = (CatalogueSize / 8 + 1) * 8;
static_assert(CountedIds > CatalogueSize && CountedIds <= DeckFlagCount);

// Every card of every hand: held once, dealt, in the catalogue, and each seat's CardsHeld its
// non-empty slots. `hands` receives the hands as seen.
bool CardsHold(const MatchState& m, InvariantChecker::Hands& hands) {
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
      hands[s][slot] = SlotWord(card);
    }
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
  InvariantChecker::Hands seen;
  if (!ValuesHold(m.State(), actingSeat)) ReportValues(m, actingSeat, broken);
  if (!CardsHold(m.State(), seen)) ReportCards(m, broken);
}

void InvariantChecker::CheckAll(const Match& m, int actingSeat, std::vector<std::string>& broken) {
  const bool values = ValuesHold(m.State(), actingSeat);
  const bool cards = kept_ ? KeptCardsHold(m.State()) : CardsHold(m.State(), hands_);
  if (cards && !kept_) {
    held_ = {};
    for (int s = 0; s < SeatSlots; ++s) {
      counts_[s] = 0;
      for (const std::uint64_t word : hands_[s]) {
        if (!Held(word)) continue;
        held_[IdOf(word) / 64] |= std::uint64_t{1} << (IdOf(word) % 64);
        ++counts_[s];
      }
    }
  }
  // The checks after actions build on hands whose cards all held (each one in the catalogue);
  // after a broken one the next check starts from scratch, and says what is broken.
  kept_ = cards;
  seatToMove_ = m.CurrentSeat;
  if (!values) ReportValues(m, actingSeat, broken);
  if (!cards) ReportCards(m, broken);
}

bool InvariantChecker::KeptCardsHold(const MatchState& m) {
  // Every slot against the hands kept: those unchanged hold as they did, in the catalogue and
  // held once. The changed ones are checked one by one.
  // Almost always one hand has changed, by the card its turn start dealt: the hands are
  // compared whole first, and the slots of a changed hand then one by one.
  std::uint32_t changed = 0;  // one bit per seat and slot
  for (int s = 0; s < SeatSlots; ++s) {
    std::uint64_t differs = 0;
#pragma GCC unroll 6
    for (int slot = 0; slot < HandSize; ++slot)
      differs |= RawSlotWord(m.Hand[s][slot]) ^ hands_[s][slot];
    if ((differs & SlotWordMask) == 0) continue;
    for (int slot = 0; slot < HandSize; ++slot) {
      changed |= std::uint32_t{SlotWord(m.Hand[s][slot]) != hands_[s][slot]}
                 << (s * HandSize + slot);
    }
  }
  bool ok = true;
  if (changed != 0) {
    // The cards gone first, then the ones come: a card moved between slots is no twin.
    for (std::uint32_t bits = changed; bits != 0; bits &= bits - 1) {
      const int at = std::countr_zero(bits);
      const std::uint64_t was = hands_[at / HandSize][at % HandSize];
      if (!Held(was)) continue;
      held_[IdOf(was) / 64] &= ~(std::uint64_t{1} << (IdOf(was) % 64));
      --counts_[at / HandSize];
    }
    for (std::uint32_t bits = changed; bits != 0; bits &= bits - 1) {
      const int at = std::countr_zero(bits);
      const std::uint64_t now = SlotWord(m.Hand[at / HandSize][at % HandSize]);
      hands_[at / HandSize][at % HandSize] = now;
      if (!Held(now)) continue;
      ++counts_[at / HandSize];
      if (IdOf(now) >= static_cast<unsigned>(CatalogueSize)) {
        ok = false;
        continue;
      }
      std::uint64_t& word = held_[IdOf(now) / 64];
      const std::uint64_t bit = std::uint64_t{1} << (IdOf(now) % 64);
      ok &= (word & bit) == 0;
      word |= bit;
    }
  }
  // Every held card marked dealt (a renewed deck marks them anew), and each seat's CardsHeld.
  std::uint64_t dealtLow = 0;
#pragma GCC unroll 8
  for (int word = 0; word < 8; ++word) dealtLow |= DealtWord(m, word);
  const std::uint64_t dealtHigh =
      DealtWord(m, 8) & ((std::uint64_t{1} << (CatalogueSize - 64)) - 1);
  ok &= ((held_[0] & ~dealtLow) | (held_[1] & ~dealtHigh)) == 0;
  for (int s = 0; s < SeatSlots; ++s) ok &= m.Player[s].CardsHeld == counts_[s];
  return ok;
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
  // The acting hand as the last check left it, but for the slot emptied; each card there was
  // checked then, and is checked again to be marked dealt.
  const std::array<std::uint64_t, HandSize>& hand = hands_[static_cast<std::size_t>(seat)];
  bool same = true, dealt = true;
#pragma GCC unroll 6
  for (int slot = 0; slot < HandSize; ++slot) {
    const std::uint64_t expected = hand[slot] | (slot == emptied ? EmptyBit : 0);
    same &= SlotWord(m.Hand[seat][slot]) == expected;
    dealt &= static_cast<bool>(!Held(expected) | m.DeckUsage[Held(expected) ? IdOf(expected) : 0]);
  }
  const bool emptiesOne = emptied >= 0 && emptied < HandSize && Held(hand[emptied]);
  if (!same) {
    // A change the action cannot make: the whole check says what it broke.
    CheckAll(m, actingSeat, broken);
    return;
  }
  // Every seat's count against the hands kept.
  bool ok = ValuesHold(m.State(), actingSeat) && dealt;
  for (int s = 0; s < SeatSlots; ++s)
    ok &= m.Player[s].CardsHeld == counts_[s] - (s == seat && emptiesOne);
  if (!ok) {
    CheckAll(m, actingSeat, broken);
    return;
  }
  if (emptiesOne) {
    const std::uint64_t was = hand[emptied];
    held_[IdOf(was) / 64] &= ~(std::uint64_t{1} << (IdOf(was) % 64));
    hands_[static_cast<std::size_t>(seat)][emptied] = was | EmptyBit;
    --counts_[static_cast<std::size_t>(seat)];
  }
}

}  // namespace vlm::sim
