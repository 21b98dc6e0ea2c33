// The host's side of a network match: seats for joining connections, the set-up, and every
// client action checked, re-encoded, relayed and applied.
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "net/game_type.h"
#include "net/local_ip.h"
#include "net/net_session.h"
#include "net/net_session_internal.h"
#include "rules/match.h"
#include "rules/match_events.h"
#include "rules/random.h"

namespace vlm::net {

int NetSession::ConnectionSeat(const TcpConnection& connection) const {
  auto it = peers_.find(&connection);
  return it == peers_.end() ? -1 : it->second.seat;
}

int NetSession::JoinedCount() const {
  if (hostPhase_ == HostPhase::Idle) return 0;
  int joined = 1;
  for (const auto& [connection, peer] : peers_)
    if (peer.seat > 0) ++joined;
  return joined;
}

bool NetSession::RegisterSession(const std::string& name, const std::string& password) {
  if (!lobby_->Probe()) return false;
  sessionIp_ = LocalIP();
  const SessionAd ad{match_.SeatCount, name, GameTypeText(match_.SeatCount, match_.BattleType),
                     sessionIp_, !password.empty()};
  if (!lobby_->Register(ad)) return false;
  password_ = password;
  server_.SetPort(port_);
  server_.SetListen(true);
  peers_.clear();
  Enter(server_.Listen() ? HostPhase::Waiting : HostPhase::Idle);
  return server_.Listen();
}

void NetSession::Accept(TcpConnection& connection, bool& accept) {
  accept = false;
  if (hostPhase_ == HostPhase::Running) return AcceptRejoiner(connection, accept);
  if (hostPhase_ != HostPhase::Waiting || JoinedCount() >= match_.SeatCount) return;
  int seat = -1;
  for (int s = 1; s < match_.SeatCount; ++s) {
    if (!match_.Player[s].Connected) {
      seat = s;
      break;
    }
  }
  if (seat < 0) return;
  accept = true;
  shell_.AddChatLine("Client connected...");
  if (lobby_->Probe()) lobby_->Joined(sessionIp_);
  SetSeatConnected(seat, true);
  Peer& peer = peers_[&connection];
  peer = Peer{};
  peer.seat = seat;
  peer.acceptedMs = shell_.NowMs();
  if (!password_.empty()) Challenge(connection, peer);
  WakeForDeadlines();
}

void NetSession::Challenge(TcpConnection& connection, Peer& peer) {
  peer.proven = false;
  const auto tries = passwordTries_.find(connection.Host());
  if (tries != passwordTries_.end() && shell_.NowMs() < tries->second.quietUntilMs) {
    // Too many wrong answers from there of late: not even asked (the announcement deadline
    // lets the connection go).
    SendTo(connection, {WireCode::PasswordVerdict, -1, -1, 2, {}});
    return;
  }
  peer.nonce = proof_.Nonce ? proof_.Nonce() : std::string();
  if (peer.nonce.empty()) return;  // no way to check: nobody gets in
  SendTo(connection, {WireCode::Challenge, -1, -1, 0, peer.nonce});
}

void NetSession::ProofItem(TcpConnection& connection, Peer& peer, const WireMessage& m) {
  // Until it has answered, a connection is heard only for its answer.
  if (m.Code != WireCode::ChallengeAnswer || peer.nonce.empty() || !proof_.Answer) return;
  const std::string expected = proof_.Answer(password_, peer.nonce);
  peer.nonce.clear();  // one answer per challenge
  // Compared in full whatever differs, so the time taken tells nothing.
  unsigned differs = expected.size() != m.Text.size() || expected.empty();
  for (std::size_t n = 0; n < expected.size() && n < m.Text.size(); ++n)
    differs |= static_cast<unsigned char>(expected[n] ^ m.Text[n]);
  PasswordTries& tries = passwordTries_[connection.Host()];
  if (differs == 0) {
    peer.proven = true;
    tries = {};
    SendTo(connection, {WireCode::PasswordVerdict, -1, -1, 0, {}});
    return;
  }
  tries.wrong = std::min(tries.wrong + 1, 30);
  const uint64_t wait = std::min<uint64_t>(kMostPasswordWaitMs, 1000ull << (tries.wrong - 1));
  tries.quietUntilMs = shell_.NowMs() + wait;
  SendTo(connection, {WireCode::PasswordVerdict, -1, -1, 1, {}});
  // The list stays small: addresses whose wait is over are forgotten first.
  if (passwordTries_.size() > 256) {
    const uint64_t now = shell_.NowMs();
    for (auto it = passwordTries_.begin(); it != passwordTries_.end();)
      it = it->second.quietUntilMs < now ? passwordTries_.erase(it) : std::next(it);
    while (passwordTries_.size() > 256) passwordTries_.erase(passwordTries_.begin());
  }
}

void NetSession::WakeForDeadlines() {
  uint64_t next = 0;
  auto earliest = [&](uint64_t due) {
    if (due != 0 && (next == 0 || due < next)) next = due;
  };
  // A connection that has not announced its player, or has not asked for its held seat yet.
  for (const auto& [connection, peer] : peers_)
    if (peer.rejoiner || (peer.seat >= 0 && !(peer.portrait && peer.named)))
      earliest(peer.acceptedMs + kAnnounceMs);
  // A machine told its seat is given up that has not closed its connection yet.
  for (const auto& [connection, peer] : peers_)
    if (peer.releasedMs != 0) earliest(peer.releasedMs + kReleaseMs);
  if (hostPhase_ == HostPhase::Running) earliest(NextHoldDeadline());
  shell_.WakeAt(hostPhase_ == HostPhase::Waiting || hostPhase_ == HostPhase::Running ? next : 0);
}

void NetSession::Tick() {
  if (rejoining_) {
    // A host that took the connection but never answers lets this machine go in time.
    if (shell_.NowMs() >= rejoinDeadlineMs_) return RejoinFailed(kRejoinNoAnswerText, false);
    return shell_.WakeAt(rejoinDeadlineMs_);
  }
  if (hostPhase_ == HostPhase::Running) HoldTick();
  if (hostPhase_ != HostPhase::Waiting && hostPhase_ != HostPhase::Running) return shell_.WakeAt(0);
  CloseSilentPeers();
  WakeForDeadlines();
}

void NetSession::ClientRead(TcpConnection& connection, const std::string& block) {
  auto it = peers_.find(&connection);
  if (it == peers_.end()) return;
  const std::vector<std::string> items = it->second.reader.Feed(block);
  const bool overlong = it->second.reader.Failed();
  for (const std::string& item : items) {
    it = peers_.find(&connection);  // a handler may have let the connection go
    if (it == peers_.end()) return;
    HostItem(connection, it->second, item);
  }
  if (overlong) {
    shell_.AddChatLine(kOverlongLine);
    server_.Close(connection);
  }
}

void NetSession::HostItem(TcpConnection& connection, Peer& peer, const std::string& item) {
  if (peer.rejoiner) return RejoinItem(connection, peer, item);
  const Decoded d = Decode(item, Sender::Client);
  if (d.Error == WireError::NotANumber) {
    shell_.AddChatLine(NotANumberText(d.Payload));
    return;
  }
  if (d.Error != WireError::None || peer.seat < 0) return;
  if (!peer.proven) return ProofItem(connection, peer, d.Message);
  switch (hostPhase_) {
    case HostPhase::Waiting:
      JoiningItem(connection, peer, d.Message);
      break;
    case HostPhase::ArrangingTeams:
      LeavingItem(connection, peer, d.Message);
      break;
    case HostPhase::Running:
      RunningItem(connection, peer, d.Message);
      break;
    case HostPhase::Idle:
      break;
  }
}

bool NetSession::EverySeatAnnounced() const {
  // Every seat, not only the last: a late announcement of an earlier seat must not start the
  // match with an empty seat in it.
  std::array<bool, SeatSlots> announced{};
  announced[0] = true;
  for (const auto& [connection, peer] : peers_)
    if (peer.seat > 0 && peer.portrait && peer.named) announced[peer.seat] = true;
  for (int s = 1; s < match_.SeatCount; ++s)
    if (!announced[s] || !match_.Player[s].Connected) return false;
  return true;
}

void NetSession::JoiningItem(TcpConnection& connection, Peer& peer, const WireMessage& m) {
  const int seat = peer.seat;
  switch (m.Code) {
    case WireCode::Portrait:
      match_.EditSetup([&](MatchSetup& setup) { setup.Seats[seat].Portrait = m.Number; });
      peer.portrait = true;
      // The seat count and the battle first: a machine that joined by address knows neither.
      SendTo(connection, {WireCode::SeatCount, -1, -1, match_.SeatCount, {}});
      SendTo(connection, {WireCode::Battle, -1, -1, static_cast<int>(match_.BattleType), {}});
      SendTo(connection, {WireCode::SeatNumber, -1, -1, seat, {}});
      if (peer.token.empty()) SendSeatToken(connection, peer);
      SendSeatsConnected();
      break;
    case WireCode::Name:
      match_.EditSetup([&](MatchSetup& setup) { setup.Seats[seat].Name = m.Text; });
      peer.named = !m.Text.empty();
      SendSeatsConnected();
      break;
    case WireCode::Leave:
      LeavingItem(connection, peer, m);
      return;
    case WireCode::Rejoin:
      // A seat can only be given back in a running match.
      SendTo(connection,
             {WireCode::RejoinRefused, -1, -1, static_cast<int>(RejoinRefusal::NoMatch), {}});
      server_.Close(connection);
      return;
    default:
      return;
  }
  WakeForDeadlines();
  if (JoinedCount() == match_.SeatCount && EverySeatAnnounced()) StartStep();
}

// A departure before the start: the seat is free again for a new player.
void NetSession::LeavingItem(TcpConnection& connection, Peer& peer, const WireMessage& m) {
  if (m.Code != WireCode::Leave) return;
  // Only a connection's own seat can leave; -1 is a client that has no seat number yet.
  if (m.Number != peer.seat && m.Number != -1) return;
  const int seat = peer.seat;
  peer.seat = -1;
  peer.releasedMs = shell_.NowMs();
  FreeSeat(seat);
  const WireMessage confirm{WireCode::LeaveConfirmed, -1, -1, m.Number, {}};
  // "OKD:-1" would also send away every other client still waiting for its seat number.
  if (m.Number == -1) {
    SendTo(connection, confirm);
  } else {
    SendToAll(confirm);
  }
  if (hostPhase_ == HostPhase::ArrangingTeams) {
    Enter(HostPhase::Waiting);  // it left while the host arranged the teams
    shell_.BackToWaitingRoom();
  }
  WakeForDeadlines();
}

void NetSession::SendSeatsConnected() {
  std::array<bool, SeatSlots> portrait{}, named{};
  portrait[0] = named[0] = true;
  for (const auto& [connection, peer] : peers_) {
    if (peer.seat <= 0 || peer.seat >= SeatSlots) continue;
    portrait[peer.seat] = peer.portrait;
    named[peer.seat] = peer.named;
  }
  for (int s = 0; s < match_.SeatCount; ++s) {
    const PlayerRecord& p = match_.Player[s];
    SendToAll({p.Connected ? WireCode::SeatTaken : WireCode::SeatFree, -1, -1, s, {}});
    // Every waiting room shows who sits where before the set-up names them all.
    if (!p.Connected) continue;
    if (portrait[s]) SendToAll({WireCode::Portrait, s, -1, p.Portrait, {}});
    if (named[s]) SendToAll({WireCode::Name, s, -1, 0, p.PlayerName});
  }
}

bool NetSession::RemoveSeat(int seat) {
  if (hostPhase_ != HostPhase::Waiting || seat <= 0 || seat >= match_.SeatCount) return false;
  for (const auto& connection : server_.Connections()) {
    auto it = peers_.find(connection.get());
    if (it == peers_.end() || it->second.seat != seat) continue;
    // As a seat left before the start: free again, and the player's machine is told that its
    // departure is done, which takes it back to the title and closes its connection.
    it->second.seat = -1;
    it->second.releasedMs = shell_.NowMs();
    FreeSeat(seat);
    SendTo(*connection, {WireCode::LeaveConfirmed, -1, -1, seat, {}});
    WakeForDeadlines();
    return true;
  }
  return false;
}

void NetSession::SetSeatConnected(int seat, bool connected) {
  match_.EditSetup([&](MatchSetup& setup) { setup.Seats[seat].Connected = connected; });
}

void NetSession::FreeSeat(int seat) {
  if (seat <= 0 || seat >= SeatSlots) return;
  // Before the start nobody is out, so the seat is simply empty again.
  match_.EditSetup([&](MatchSetup& setup) {
    setup.Seats[seat].Connected = false;
    setup.Seats[seat].Name.clear();
  });
  SendSeatsConnected();
  if (lobby_->Probe()) lobby_->Left(sessionIp_);
}

void NetSession::StartStep() {
  if (match_.BattleType != BattleKind::Team) {
    BroadcastMatchSetup();
    shell_.ShowBoardFromWaitingRoom();
  } else {
    Enter(HostPhase::ArrangingTeams);
    shell_.ShowTeamPageFromWaitingRoom();
  }
  shell_.WakeAt(0);
  if (lobby_->Probe()) lobby_->Remove(sessionIp_);
}

void NetSession::ReseatConnections(const SeatMoves& from) {
  // Only a rearrangement of the clients' seats: the host's player stays on seat 0.
  std::array<bool, SeatSlots> seen{};
  for (int s = 0; s < SeatSlots; ++s) {
    if (from[s] < 0 || from[s] >= SeatSlots || seen[from[s]]) return;
    seen[from[s]] = true;
  }
  if (from[0] != 0) return;
  std::array<int, SeatSlots> to{};
  for (int s = 0; s < SeatSlots; ++s) to[from[s]] = s;
  // A seat is connected when the connection of the player now sitting there was.
  std::array<bool, SeatSlots> connected{};
  for (int s = 0; s < SeatSlots; ++s) connected[s] = match_.Player[from[s]].Connected;
  match_.EditSetup([&](MatchSetup& setup) {
    for (int s = 0; s < SeatSlots; ++s) setup.Seats[s].Connected = connected[s];
  });
  for (const std::unique_ptr<TcpConnection>& connection : server_.Connections()) {
    auto it = peers_.find(connection.get());
    if (it == peers_.end() || it->second.seat < 0 || to[it->second.seat] == it->second.seat)
      continue;
    it->second.seat = to[it->second.seat];
    // Before the set-up's "CON", our client takes a new seat number from it.
    SendTo(*connection, {WireCode::SeatNumber, -1, -1, it->second.seat, {}});
  }
}

void NetSession::BroadcastMatchSetup() {
  Enter(HostPhase::Running);
  for (int s = 0; s < match_.SeatCount; ++s) {
    const PlayerRecord& p = match_.Player[s];
    SendToAll({WireCode::Name, s, -1, 0, p.PlayerName});
    SendToAll({WireCode::Portrait, s, -1, p.Portrait, {}});
    if (match_.BattleType == BattleKind::Team) SendToAll({WireCode::Team, s, -1, p.Team, {}});
    for (int k = 0; k < HandSize; ++k)
      SendToAll({WireCode::Card, s, k, match_.Hand[s][k].CardId, {}});
    if (p.Eliminated) SendToAll({WireCode::Leave, -1, -1, s, {}});
  }
  // The hands are as the start left them (the first seat's playable cards unlocked), so the
  // match itself does not change here.
  SendToAll({WireCode::SetUpDone, -1, -1, match_.SeatCount, {}});
}

void NetSession::LeaveAsHost() {
  if (lobby_->Probe()) lobby_->Remove(sessionIp_);
  SendToAll({WireCode::Leave, -1, -1, 0, {}});
  // The session is over: its connections lose their seats, and the server stops listening so
  // that a later local match is not taken for a network one (the clients got "KIL:0," first).
  server_.SetListen(false);
  peers_.clear();
  shell_.WakeAt(0);
  Enter(HostPhase::Idle);
}

void NetSession::SeatLeft(int seat) {
  // The host's match runs when a seat leaves it, so the fall is heard.
  match_.Apply({ActionKind::Leave, seat, hostPhase_ == HostPhase::Running ? 1 : 0});
  SendDigest();
}

bool NetSession::ChatAllowed(TcpConnection& connection, Peer& peer) {
  const uint64_t now = shell_.NowMs();
  auto& times = peer.chatTimes;
  times.erase(
      std::remove_if(times.begin(), times.end(), [&](uint64_t t) { return now >= t + 1000; }),
      times.end());
  if (static_cast<int>(times.size()) >= kChatLinesPerSecond) {
    if (!peer.toldTooFast) SendTo(connection, {WireCode::Notice, -1, -1, 0, kChatTooFastLine});
    peer.toldTooFast = true;
    return false;
  }
  times.push_back(now);
  peer.toldTooFast = false;
  return true;
}

void NetSession::RunningItem(TcpConnection& connection, Peer& peer, const WireMessage& m) {
  const int seat = peer.seat;
  switch (m.Code) {
    case WireCode::Chat: {
      if (m.Seat != seat) return;  // only under the sender's own seat
      if (!ChatAllowed(connection, peer)) return;
      shell_.AddChatLine(match_.Player[seat].PlayerName + ": " + m.Text);
      SendToAll({WireCode::Chat, seat, -1, 0, m.Text});
      return;
    }
    case WireCode::StateRequest:
      SnapshotAsked(connection, peer);
      return;
    case WireCode::Leave: {
      if (m.Number != seat && m.Number != -1) return;
      if (!match_.MatchOver) {
        peer.leftSaid = true;
        shell_.AddChatLine(LeftGameLine(match_.Player[seat].PlayerName));
        SendToAll({WireCode::Leave, -1, -1, seat, {}});  // the seat itself, also for "KIL:-1"
        SeatLeft(seat);
      }
      const WireMessage confirm{WireCode::LeaveConfirmed, -1, -1, m.Number, {}};
      if (m.Number == -1) {
        SendTo(connection, confirm);
      } else {
        SendToAll(confirm);
      }
      peer.releasedMs = shell_.NowMs();
      WakeForDeadlines();
      return;
    }
    default:
      break;
  }
  // Only the machine that plays the current seat acts. "CRD" from a client is ignored: only
  // the host deals.
  const std::optional<Action> action = ActionFrom(m, seat);
  if (!action || seat != match_.CurrentSeat) return;
  // A card that waited for a target was taken back on the sender's machine; it is taken back
  // here too, but only for a play or discard the rules accept once it is back.
  const bool takesBack = match_.AwaitingTarget && (action->Kind == ActionKind::PlaySlot ||
                                                   action->Kind == ActionKind::DiscardSlot);
  if (takesBack) {
    // What the rules would say with the card back in the hand, asked of a copy that shows
    // nothing and draws nothing.
    MatchEvents unseen;
    SeededRandom unused(0);
    Match probe(match_, unseen, unused);
    probe.Apply({ActionKind::TakeBack, seat, 0});
    if (probe.Check(*action) != Refusal::None) return;
    match_.Apply({ActionKind::TakeBack, seat, 0});
  } else if (match_.Check(*action) != Refusal::None) {
    return;  // what the rules refuse is neither relayed nor applied
  }
  // Relayed before the action, so every client has "ETR" before the new card's "CRD".
  SendToAll(*MessageFor(*action));
  match_.Apply(*action);
  if (action->Kind == ActionKind::EndTurn) SendDigest();
}

void NetSession::ClientLost(TcpConnection& connection) {
  auto it = peers_.find(&connection);
  if (it == peers_.end()) return;
  const int seat = it->second.seat;
  const std::string token = it->second.token;
  const bool leftSaid = it->second.leftSaid;
  peers_.erase(it);
  // Before the start the waiting room tells who left; a connection without a seat was nobody.
  if (seat < 0 || hostPhase_ == HostPhase::Idle) return WakeForDeadlines();
  if (hostPhase_ == HostPhase::Running) {
    SetSeatConnected(seat, false);
    if (match_.MatchOver || match_.Player[seat].Eliminated) {
      if (!leftSaid) shell_.AddChatLine(LeftGameLine(match_.Player[seat].PlayerName));
      return WakeForDeadlines();
    }
    // The seat waits for its player, who may show its token to take it back; it leaves when the
    // hold runs out, so the match never waits for ever on its turn.
    heldTokens_[seat] = token;
    HoldSeat(seat);
    return;
  }
  FreeSeat(seat);
  WakeForDeadlines();
  if (hostPhase_ == HostPhase::ArrangingTeams) {
    Enter(HostPhase::Waiting);  // it left while the host arranged the teams
    shell_.BackToWaitingRoom();
  }
}

}  // namespace vlm::net
