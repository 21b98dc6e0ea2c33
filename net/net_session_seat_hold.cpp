// A seat whose connection is lost during a running match is held for its player for a while
// before it leaves: every machine says so, and the match waits only on that seat's own turn.
#include <string>

#include "net/net_session.h"
#include "rules/match.h"

namespace vlm::net {

std::string LostConnectionLine(const std::string& name, int seconds) {
  return name + " lost the connection; waiting " + std::to_string(seconds) + " s";
}

std::string LeftGameLine(const std::string& name) {
  return name + " left the game";
}

int NetSession::HeldSeconds(int seat) const {
  if (seat < 0 || seat >= SeatSlots || heldUntilMs_[seat] == 0) return 0;
  const uint64_t now = shell_.NowMs();
  // Still held until the seat leaves, however late the tick that lets it go.
  if (now >= heldUntilMs_[seat]) return 1;
  return static_cast<int>((heldUntilMs_[seat] - now + 999) / 1000);
}

uint64_t NetSession::HeldUntilMs(int seat) const {
  return seat < 0 || seat >= SeatSlots ? 0 : heldUntilMs_[seat];
}

void NetSession::HoldSeat(int seat) {
  const int seconds = static_cast<int>(kHoldMs / 1000);
  heldUntilMs_[seat] = shell_.NowMs() + kHoldMs;
  shell_.AddChatLine(LostConnectionLine(match_.Player[seat].PlayerName, seconds));
  SendToAll({WireCode::SeatHeld, seat, -1, seconds, {}});
  WakeForDeadlines();
}

void NetSession::HoldTick() {
  const uint64_t now = shell_.NowMs();
  for (int seat = 1; seat < SeatSlots; ++seat) {
    if (heldUntilMs_[seat] == 0 || now < heldUntilMs_[seat]) continue;
    heldUntilMs_[seat] = 0;
    heldTokens_[seat].clear();  // nothing gives the seat back any more
    if (match_.MatchOver || match_.Player[seat].Eliminated) continue;
    // The hold is over: the seat leaves as a player who left, so no match waits for ever.
    shell_.AddChatLine(LeftGameLine(match_.Player[seat].PlayerName));
    SendToAll({WireCode::Leave, -1, -1, seat, {}});
    SeatLeft(seat);
  }
}

uint64_t NetSession::NextHoldDeadline() const {
  uint64_t next = 0;
  for (uint64_t due : heldUntilMs_)
    if (due != 0 && (next == 0 || due < next)) next = due;
  return next;
}

bool NetSession::SeatHeldItem(const WireMessage& m) {
  const int seat = m.Seat;
  const int most = static_cast<int>(kHoldMs / 1000);
  if (clientPhase_ != ClientPhase::Running || seat <= 0 || seat >= joinedSeatCount_ ||
      m.Number < 0 || m.Number > most)
    return true;  // nothing this machine shows or keeps
  const std::string& name = match_.Player[seat].PlayerName;
  if (m.Number > 0) {
    heldUntilMs_[seat] = shell_.NowMs() + static_cast<uint64_t>(m.Number) * 1000;
    shell_.AddChatLine(LostConnectionLine(name, m.Number));
  } else {
    heldUntilMs_[seat] = 0;
    shell_.AddChatLine(name + " is back");
  }
  return true;
}

}  // namespace vlm::net
