// What the host and client read targets share: the input cut into reads, and the invariants a
// network match keeps whatever a peer sends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/catalogue.h"
#include "rules/match.h"
#include "tests/fuzz/fuzz_dir.h"

namespace vlm::fuzz {

// The reads of an input: the bytes between 0xFF bytes, each read's first byte for the target to
// use (which connection, or a lost connection); empty reads are dropped.
inline std::vector<std::string> CutReads(std::string_view input) {
  std::vector<std::string> reads;
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\xff', start);
    if (end == std::string_view::npos) end = input.size();
    if (end > start) reads.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  return reads;
}

// Everything of a seat the rules keep, as text, to see that seats outside the match stay as they
// were.
inline std::string SeatState(const Match& m, int seat) {
  const PlayerRecord& p = m.Player[seat];
  std::string s = p.PlayerName + " " + std::to_string(p.Eliminated) + " " +
                  std::to_string(p.CardsHeld) + " " + std::to_string(m.Wall[seat].Height) + " " +
                  std::to_string(m.Castle[seat].Height) + " " + std::to_string(m.Mana[seat].Stock) +
                  " " + std::to_string(m.Stone[seat].Stock) + " " +
                  std::to_string(m.Gold[seat].Stock) + " h";
  for (const Card& card : m.Hand[seat]) s += std::to_string(card.CardId) + ",";
  return s;
}

inline std::vector<std::string> OutsideSeats(const Match& m) {
  std::vector<std::string> seats;
  for (int s = m.SeatCount; s < SeatSlots; ++s) seats.push_back(SeatState(m, s));
  return seats;
}

// The invariants after every read.
inline void CheckMatch(const Match& m, int localSeat, const std::vector<std::string>& outside) {
  Check(m.SeatCount >= 2 && m.SeatCount <= SeatSlots, "the seat count stays 2..4");
  Check(m.CurrentSeat >= 0 && m.CurrentSeat < m.SeatCount, "the current seat is in the match");
  Check(localSeat >= 0 && localSeat < SeatSlots, "the local seat is a seat");
  for (int s = 0; s < m.SeatCount; ++s) {
    Check(m.Player[s].CardsHeld >= 0 && m.Player[s].CardsHeld <= HandSize, "CardsHeld 0..6");
    for (const Card& card : m.Hand[s]) {
      Check(card.SlotEmpty || (card.CardId >= 0 && card.CardId < CatalogueSize),
            "a held card is in the catalogue");
    }
  }
  Check(OutsideSeats(m) == outside, "no seat outside the match is touched");
}

}  // namespace vlm::fuzz
