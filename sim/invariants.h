// The limits the rules keep after every action, checked on a live match.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/match.h"

namespace vlm::sim {

// Appends one text per broken invariant. actingSeat is the seat that has just played (its
// stocks must be within the stock limit), or -1 after any other action.
void CheckInvariants(const Match& match, int actingSeat, std::vector<std::string>& broken);

// The same limits, checked as a match is played: the whole match at its start, at the start of
// every turn and at its end, and after an action within a turn (a play, a discard, a pass) only
// what that action can change. Such an action changes the seats' buildings and resources, and
// of the cards only the acting seat's hand, which loses the card played or discarded; the other
// hands and the deck stay as the last whole check saw them. So the check after an action looks
// at every seat's values, every seat's CardsHeld against the hands it keeps, the seat to move
// and the acting hand, and checks the whole match whenever the acting hand changed otherwise
// than by the slot the action emptied.
class InvariantChecker {
 public:
  // Each seat's slots, each as the card's id and whether the slot is empty.
  using Hands = std::array<std::array<std::uint64_t, HandSize>, SeatSlots>;

  // Every invariant, and the seat to move is in play, as at the start of a match or a turn.
  void CheckTurnStart(const Match& match, std::vector<std::string>& broken);
  // Every invariant, as at the end of a match.
  void CheckAll(const Match& match, int actingSeat, std::vector<std::string>& broken);
  // After an action of the seat to move within its turn; `emptied` is the slot of its hand the
  // action played or discarded, -1 for a pass. actingSeat as for CheckInvariants.
  void CheckAction(const Match& match, int actingSeat, int emptied,
                   std::vector<std::string>& broken);

 private:
  // The cards of the whole match, from the hands kept by the last check: only the slots changed
  // since are looked at one by one.
  bool KeptCardsHold(const MatchState& match);

  // The hands as the last check saw them, when all their cards held then: each in the
  // catalogue, held once and marked dealt.
  bool kept_ = false;
  std::int32_t seatToMove_ = 0;
  Hands hands_{};
  std::array<std::uint64_t, 2> held_{};           // the cards held in hands_, one bit per card
  std::array<std::int32_t, SeatSlots> counts_{};  // the cards held in each hand of hands_
};

}  // namespace vlm::sim
