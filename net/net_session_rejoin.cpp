// A player whose connection was lost takes the held seat back: the host gives each client's seat
// a secret token right after its seat number; a new connection during the running match may
// show it, once, and the host then sends that connection the set-up and the match as it stands
// and a new token, so a token is good for one rejoin.
#include <algorithm>
#include <string>

#include "net/net_session.h"
#include "net/seat_token.h"
#include "rules/match.h"
#include "rules/match_snapshot.h"

namespace vlm::net {

std::string BackLine(const std::string& name) {
  return name + " is back";
}

std::string RejoinRefusalText(RejoinRefusal why) {
  switch (why) {
    case RejoinRefusal::NoMatch:
      return "the match there is over";
    case RejoinRefusal::NotHeld:
      return "the seat is no longer kept for its player";
    case RejoinRefusal::WrongToken:
      return "the ticket for the seat is not valid any more";
  }
  return "the host turned the ticket down";
}

// --- Host ------------------------------------------------------------------------------------

void NetSession::SendSeatToken(TcpConnection& connection, Peer& peer) {
  peer.token = NewSeatToken();
  if (!peer.token.empty()) SendTo(connection, {WireCode::SeatToken, -1, -1, 0, peer.token});
}

void NetSession::AcceptRejoiner(TcpConnection& connection, bool& accept) {
  // Nobody new joins a running match; a few connections at a time may ask for a held seat.
  const auto waiting = std::count_if(peers_.begin(), peers_.end(),
                                     [](const auto& entry) { return entry.second.rejoiner; });
  if (waiting >= kMostRejoiners) return;
  accept = true;
  Peer& peer = peers_[&connection];
  peer = Peer{};
  peer.rejoiner = true;
  peer.acceptedMs = shell_.NowMs();
  WakeForDeadlines();
}

void NetSession::RejoinItem(TcpConnection& connection, Peer& peer, const std::string& item) {
  // One try: whatever the first item is, the connection either gets its seat or is let go.
  peer.rejoiner = false;
  peer.seat = -1;
  const Decoded d = Decode(item, Sender::Client);
  if (d.Error != WireError::None || d.Message.Code != WireCode::Rejoin) {
    server_.Close(connection);
    return;
  }
  const int seat = d.Message.Seat;
  RejoinRefusal why = RejoinRefusal::NotHeld;
  if (hostPhase_ != HostPhase::Running || match_.MatchOver) {
    why = RejoinRefusal::NoMatch;
  } else if (seat <= 0 || seat >= match_.SeatCount || match_.Player[seat].Eliminated) {
    why = RejoinRefusal::NotHeld;
  } else if (heldUntilMs_[seat] != 0) {
    if (SameToken(heldTokens_[seat], d.Message.Text)) return GiveSeatBack(connection, peer, seat);
    why = RejoinRefusal::WrongToken;
  } else if (TcpConnection* old = SeatConnection(seat, connection)) {
    // The host still counts the seat's old connection as open (its machine lost the network
    // without a word reaching here). The seat's own token proves the player: the old
    // connection goes as a lost one and the seat comes back at once. Anything else leaves the
    // seat, its connection and its token as they were.
    if (SameToken(peers_.at(old).token, d.Message.Text)) {
      peers_.erase(old);  // its close then finds nothing to hold
      server_.Close(*old);
      return GiveSeatBack(connection, peer, seat);
    }
  }
  SendTo(connection, {WireCode::RejoinRefused, -1, -1, static_cast<int>(why), {}});
  server_.Close(connection);
  WakeForDeadlines();
}

TcpConnection* NetSession::SeatConnection(int seat, const TcpConnection& asking) {
  for (const std::unique_ptr<TcpConnection>& connection : server_.Connections()) {
    if (connection.get() == &asking || !connection->Connected()) continue;
    auto it = peers_.find(connection.get());
    if (it != peers_.end() && !it->second.rejoiner && it->second.seat == seat)
      return connection.get();
  }
  return nullptr;
}

void NetSession::GiveSeatBack(TcpConnection& connection, Peer& peer, int seat) {
  peer.seat = seat;
  peer.portrait = peer.named = true;
  heldUntilMs_[seat] = 0;
  heldTokens_[seat].clear();  // used: the next loss of this seat is held with the new token
  SetSeatConnected(seat, true);
  // The set-up as a machine joining by address learns it, then the match as it stands.
  SendTo(connection, {WireCode::SeatCount, -1, -1, match_.SeatCount, {}});
  SendTo(connection, {WireCode::Battle, -1, -1, static_cast<int>(match_.BattleType), {}});
  SendTo(connection, {WireCode::SeatNumber, -1, -1, seat, {}});
  for (int s = 0; s < match_.SeatCount; ++s) {
    const PlayerRecord& p = match_.Player[s];
    SendTo(connection, {p.Connected ? WireCode::SeatTaken : WireCode::SeatFree, -1, -1, s, {}});
    SendTo(connection, {WireCode::Name, s, -1, 0, p.PlayerName});
    SendTo(connection, {WireCode::Portrait, s, -1, p.Portrait, {}});
    if (match_.BattleType == BattleKind::Team)
      SendTo(connection, {WireCode::Team, s, -1, p.Team, {}});
  }
  SendSnapshot(connection);
  // Other seats still held: this machine learns for how long.
  for (int s = 1; s < match_.SeatCount; ++s)
    if (s != seat && HeldSeconds(s) > 0)
      SendTo(connection, {WireCode::SeatHeld, s, -1, HeldSeconds(s), {}});
  SendSeatToken(connection, peer);
  shell_.AddChatLine(BackLine(match_.Player[seat].PlayerName));
  SendToAll({WireCode::SeatHeld, seat, -1, 0, {}});
  WakeForDeadlines();
}

void NetSession::CloseSilentPeers() {
  const uint64_t now = shell_.NowMs();
  auto silent = [&](const Peer& peer) {
    const bool waiting = peer.rejoiner || (peer.seat >= 0 && !(peer.portrait && peer.named));
    return waiting && now >= peer.acceptedMs + kAnnounceMs;
  };
  // A machine told its seat is given up closes itself; one that ignores it is let go.
  auto released = [&](const Peer& peer) {
    return peer.releasedMs != 0 && now >= peer.releasedMs + kReleaseMs;
  };
  auto overdue = [&](const std::unique_ptr<TcpConnection>& connection) {
    auto it = peers_.find(connection.get());
    if (it == peers_.end() || !connection->Connected()) return false;
    return silent(it->second) || released(it->second);
  };
  // One at a time: closing raises the lost connection's event (which frees the seat as before
  // the start), and what that sends may let other connections go too.
  for (;;) {
    const auto& list = server_.Connections();
    const auto it = std::find_if(list.begin(), list.end(), overdue);
    if (it == list.end()) return;
    if (silent(peers_.at(it->get()))) shell_.AddChatLine(kSilentPeerLine);
    server_.Close(**it);
  }
}

// --- Client ----------------------------------------------------------------------------------

std::string NetSession::HostAddressText() const {
  std::string address = client_.Host();
  if (client_.Port() != kDefaultPort) address += ":" + std::to_string(client_.Port());
  return address;
}

bool NetSession::Rejoin(const RejoinTicket& ticket) {
  if (hostPhase_ != HostPhase::Idle || clientPhase_ != ClientPhase::Idle) return false;
  if (ticket.host.empty() || ticket.port == 0 || ticket.seat <= 0 || ticket.seat >= SeatSlots ||
      !WellFormedToken(ticket.token)) {
    std::string address = ticket.host;
    if (ticket.port != kDefaultPort) address += ":" + std::to_string(ticket.port);
    shell_.JoinFailed(address, 0, std::string(kSeatNotGivenBack) + kRejoinBadTicketText);
    shell_.RejoinTicketChanged(std::nullopt);
    return false;
  }
  client_.SetConnected(false);
  hostReader_.Reset();
  reachedHost_ = false;
  joinPassword_.clear();
  seatToken_.clear();
  // The host tells the seat count and the battle, as to a machine that joined by address.
  seatsFromHost_ = true;
  joinedSeatCount_ = SeatSlots;
  match_.Seat(JoiningSetup(match_.Setup(), SeatSlots, {}));
  Enter(ClientPhase::Connecting);
  rejoining_ = true;
  rejoinTicket_ = ticket;
  ticketOut_ = true;  // the shell holds it
  rejoinDeadlineMs_ = shell_.NowMs() + kAnnounceMs;
  shell_.WakeAt(rejoinDeadlineMs_);
  client_.SetHost(ticket.host);
  client_.SetPort(ticket.port);
  client_.SetConnected(true);
  return true;
}

void NetSession::RejoinFailed(const std::string& why, bool refused) {
  const std::string address = HostAddressText();
  reachedHost_ = false;  // no match was joined here: nothing to say when the connection goes
  LeftSession();
  shell_.JoinFailed(address, 0, kSeatNotGivenBack + why);
  if (refused) {
    ticketOut_ = false;
    shell_.RejoinTicketChanged(std::nullopt);
  }
}

bool NetSession::RejoinRefusedItem(const WireMessage& m) {
  if (!rejoining_) return true;  // no business of a machine that asked for nothing
  RejoinFailed(RejoinRefusalText(static_cast<RejoinRefusal>(m.Number)), true);
  return false;
}

bool NetSession::RejoinSnapshotItem(const WireMessage& m) {
  const std::optional<MatchSnapshot> snapshot = DecodeSnapshot(m.Text);
  if (localSeat_ != rejoinTicket_.seat || !snapshot || snapshot->SeatCount != joinedSeatCount_ ||
      localSeat_ >= joinedSeatCount_ || !match_.Resume(*snapshot)) {
    RejoinFailed("it sent a game this copy cannot follow", false);
    return false;
  }
  rejoining_ = false;
  rejoinDeadlineMs_ = 0;
  shell_.WakeAt(0);
  Enter(ClientPhase::Running);  // from now on the host deals every draw
  resumePending_ = true;
  return true;
}

bool NetSession::SeatTokenItem(const WireMessage& m) {
  if (clientPhase_ != ClientPhase::Seated && clientPhase_ != ClientPhase::Running) return true;
  if (!WellFormedToken(m.Text)) return true;  // nothing that could give the seat back
  seatToken_ = m.Text;
  if (clientPhase_ == ClientPhase::Running) PublishTicket();
  return true;
}

void NetSession::PublishTicket() {
  if (seatToken_.empty() || localSeat_ <= 0 || localSeat_ >= SeatSlots) return;
  if (match_.MatchOver || match_.Player[localSeat_].Eliminated) return;
  ticketOut_ = true;
  shell_.RejoinTicketChanged(RejoinTicket{client_.Host(), client_.Port(), localSeat_, seatToken_});
}

void NetSession::WithdrawTicket() {
  seatToken_.clear();
  if (!ticketOut_) return;
  ticketOut_ = false;
  shell_.RejoinTicketChanged(std::nullopt);
}

void NetSession::WithdrawTicketIfDone() {
  if (!ticketOut_ || clientPhase_ != ClientPhase::Running) return;
  if (localSeat_ > 0 && localSeat_ < SeatSlots && !match_.MatchOver &&
      !match_.Player[localSeat_].Eliminated)
    return;
  WithdrawTicket();
}

}  // namespace vlm::net
