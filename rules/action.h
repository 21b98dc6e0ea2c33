// A player's action as a value, the reasons the rules refuse one, and the door's answer.
#pragma once

namespace vlm {

enum class ActionKind {
  PlaySlot,      // Value: the hand slot to play
  ChooseTarget,  // Value: the enemy seat the waiting card hits
  TakeBack,      // the waiting card goes back into the hand; Value unused
  DiscardSlot,   // Value: the hand slot to discard
  EndTurn,       // Value: the seat whose turn ends
  Leave,         // Seat: the seat whose player leaves the match; Value: 1 when its fall is heard
};

// One action of the acting seat: a click here, the computer, a script or a peer.
struct Action {
  ActionKind Kind = ActionKind::EndTurn;
  int Seat = -1;  // the acting seat (for Leave: the seat that leaves, whoever's turn it is)
  int Value = 0;
};

enum class Refusal {
  None,
  MatchOver,       // the match is decided
  NotYourTurn,     // the acting (or ending) seat is not the current seat
  NoSuchSlot,      // the slot is outside the hand
  EmptySlot,       // the slot holds no card
  Locked,          // the card cannot be played now
  NotDiscardable,  // the card may never be discarded
  NoCardWaiting,   // no card waits for a target
  CardWaiting,     // a card waits for its target; only choosing one or taking it back is open
  NotAnEnemy,      // the chosen seat is not an enemy in play
  NotDealtYet,     // the slot still waits for the card the host deals into it
  NoSuchSeat,      // the leaving seat does not take part in the match
  UnknownAction,   // an action kind this build does not know
};

struct ActionResult {
  bool Applied = false;
  Refusal Why = Refusal::None;
};

// A short English reason, for logs and message lines.
const char* RefusalText(Refusal why);

}  // namespace vlm
