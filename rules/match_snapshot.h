// The whole match state as a value: taken from a match, written as a short text, read back and
// checked, and summed up in a digest that two machines compare to learn that they agree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/gtypes.h"

namespace vlm {

class Match;

struct CardSnapshot {
  int CardId = 0;
  bool Empty = false;
  bool Locked = false;
  bool AwaitingDeal = false;
  bool operator==(const CardSnapshot&) const = default;
};

struct SeatSnapshot {
  int Castle = StartCastle, Wall = StartWall;
  Resource Mana{}, Stone{}, Gold{};
  int CardsHeld = HandSize;
  bool SkipTurn = false;
  bool Eliminated = false;
  int Team = 0;
  int CastleTop = 0;
  std::array<CardSnapshot, HandSize> Hand{};
  bool operator==(const SeatSnapshot& o) const;
};

// Everything the rules need to play a match on from where it stands. The players' names and
// portraits belong to the set-up, the clock and the score table to each machine.
struct MatchSnapshot {
  int SeatCount = 2;
  BattleKind Battle = BattleKind::War;
  int CurrentSeat = 0;
  int TargetSeat = 1;
  int RoundStartSeat = 0;
  bool MatchOver = false;
  int MatchWinner = -1;
  int MatchWinnerMate = -1;
  bool AwaitingTarget = false;
  int PendingSlot = 0;
  std::array<bool, CatalogueSize> DeckUsage{};
  std::array<SeatSnapshot, SeatSlots> Seats{};
  bool operator==(const MatchSnapshot&) const = default;
};

// The longest encoding a snapshot can have; a longer text is no snapshot.
inline constexpr std::size_t kMaxSnapshotText = 2048;

MatchSnapshot TakeSnapshot(const Match& match);

// Numbers separated by '.', the deck's flags as hexadecimal digits: no comma, space, quote or
// '%', so the text travels as it is.
std::string EncodeSnapshot(const MatchSnapshot& snapshot);
// Nothing for a text that is not exactly an encoding or holds a match that cannot be
// (ValidSnapshot).
std::optional<MatchSnapshot> DecodeSnapshot(std::string_view text);
// A match the rules could have reached: seat count, battle and teams, seats in range, cards of
// the catalogue, buildings and stocks within their limits, a current seat in play.
bool ValidSnapshot(const MatchSnapshot& snapshot);

// What every machine's copy of a running match must agree on at a turn's start: every seat's
// values and hands, the turn and the result. Left out is what one machine may hold alone for a
// moment (a card waiting for its target, the playable marks, the target chosen) and the deck's
// flags, which only the dealing machine uses (a client never draws, and the cards of seats
// outside a duel are its own).
std::uint64_t MatchDigest(const Match& match);
// The digest as it travels: 16 hexadecimal digits.
std::string DigestText(std::uint64_t digest);

}  // namespace vlm
