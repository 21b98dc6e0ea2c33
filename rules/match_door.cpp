// The one door through which every player's action enters a match.
#include "rules/action.h"
#include "rules/match.h"

namespace vlm {

const char* RefusalText(Refusal why) {
  switch (why) {
    case Refusal::None:
      return "accepted";
    case Refusal::MatchOver:
      return "the match is over";
    case Refusal::NotYourTurn:
      return "it is not this seat's turn";
    case Refusal::NoSuchSlot:
      return "there is no such hand slot";
    case Refusal::EmptySlot:
      return "the slot holds no card";
    case Refusal::Locked:
      return "the card cannot be played now";
    case Refusal::NotDiscardable:
      return "the card cannot be discarded";
    case Refusal::NoCardWaiting:
      return "no card waits for a target";
    case Refusal::CardWaiting:
      return "a card waits for its target";
    case Refusal::NotAnEnemy:
      return "that seat is not an enemy in play";
    case Refusal::NotDealtYet:
      return "the card for that slot has not been dealt yet";
    case Refusal::NoSuchSeat:
      return "that seat does not take part in the match";
    case Refusal::UnknownAction:
      return "unknown action";
  }
  return "unknown action";
}

Refusal Match::SlotRefusal(int slot) const {
  if (slot < 0 || slot >= HandSize) return Refusal::NoSuchSlot;
  const Card& card = state_.Hand[state_.CurrentSeat][slot];
  if (card.SlotEmpty) return Refusal::EmptySlot;
  if (card.AwaitingDeal) return Refusal::NotDealtYet;
  return Refusal::None;
}

Refusal Match::Check(const Action& action) const {
  if (state_.MatchOver) return Refusal::MatchOver;
  // Any seat may leave at any time, also one already out (its machine closing after its fall).
  if (action.Kind == ActionKind::Leave) {
    return action.Seat >= 0 && action.Seat < state_.SeatCount ? Refusal::None : Refusal::NoSuchSeat;
  }
  if (action.Seat != state_.CurrentSeat) return Refusal::NotYourTurn;
  switch (action.Kind) {
    case ActionKind::PlaySlot: {
      if (state_.AwaitingTarget) return Refusal::CardWaiting;
      const Refusal why = SlotRefusal(action.Value);
      if (why != Refusal::None) return why;
      return state_.Hand[state_.CurrentSeat][action.Value].Locked ? Refusal::Locked : Refusal::None;
    }
    case ActionKind::DiscardSlot: {
      // Locked does not apply: a seat may discard after a play, and more than once a turn.
      if (state_.AwaitingTarget) return Refusal::CardWaiting;
      const Refusal why = SlotRefusal(action.Value);
      if (why != Refusal::None) return why;
      return state_.Hand[state_.CurrentSeat][action.Value].Discardable ? Refusal::None
                                                                       : Refusal::NotDiscardable;
    }
    case ActionKind::ChooseTarget:
      if (!state_.AwaitingTarget) return Refusal::NoCardWaiting;
      if (SlotRefusal(state_.PendingSlot) != Refusal::None) return Refusal::NoCardWaiting;
      return IsEnemy(action.Value) ? Refusal::None : Refusal::NotAnEnemy;
    case ActionKind::Leave:
      break;  // answered above
    case ActionKind::TakeBack:
      return state_.AwaitingTarget ? Refusal::None : Refusal::NoCardWaiting;
    case ActionKind::EndTurn:
      // The ending seat names the turn it ends, so a late or repeated end of turn changes
      // nothing. A card still waiting for its target goes back into the hand (NextTurn).
      return action.Value == state_.CurrentSeat ? Refusal::None : Refusal::NotYourTurn;
  }
  return Refusal::UnknownAction;
}

ActionResult Match::Apply(const Action& action) {
  const Door door(*this, "Apply");
  const Refusal why = Check(action);
  if (why != Refusal::None) return {false, why};
  switch (action.Kind) {
    case ActionKind::PlaySlot:
      PlayCard(action.Value);
      break;
    case ActionKind::ChooseTarget:
      PlayPendingCard(action.Value);
      break;
    case ActionKind::TakeBack:
      state_.AwaitingTarget = false;
      break;
    case ActionKind::DiscardSlot:
      DiscardCard(action.Value);
      break;
    case ActionKind::EndTurn:
      NextTurn();
      break;
    case ActionKind::Leave:
      Leave(action.Seat, action.Value != 0);
      break;
  }
  return {true, Refusal::None};
}

}  // namespace vlm
