#include "net/remote_actions.h"

#include "rules/match.h"

namespace vlm::net {

namespace {

const TCard* CurrentCard(const Match& m, int slot) {
  if (slot < 0 || slot >= HandSize || m.CurrentSeat < 0 || m.CurrentSeat >= SeatSlots) {
    return nullptr;
  }
  const TCard& card = m.Hand[m.CurrentSeat][slot];
  return card.SlotEmpty ? nullptr : &card;
}

}  // namespace

bool CanPlay(const Match& m, int slot) {
  const TCard* card = CurrentCard(m, slot);
  return !m.MatchOver && !m.AwaitingTarget && card && card->Visible && !card->Locked;
}

bool CanTarget(const Match& m, int seat) {
  return !m.MatchOver && m.AwaitingTarget && CurrentCard(m, m.PendingSlot) && m.IsEnemy(seat);
}

bool CanDiscard(const Match& m, int slot) {
  const TCard* card = CurrentCard(m, slot);
  return !m.MatchOver && !m.AwaitingTarget && card && card->Visible && card->Discardable;
}

bool CanEndTurn(const Match& m, int seat) {
  return !m.MatchOver && seat == m.CurrentSeat;
}

}  // namespace vlm::net
