// The host's side of a network match: seats for joining connections, the set-up, and every
// client action checked, relayed and applied.
#include <array>
#include <memory>
#include <string>

#include "net/local_ip.h"
#include "net/session.h"
#include "net/session_internal.h"
#include "net/wire.h"
#include "rules/match.h"

namespace vlm::net {

int NetSession::ConnectionSeat(const TcpConnection& connection) const {
  auto it = seated_.find(&connection);
  return it == seated_.end() ? -1 : it->second;
}

bool NetSession::RegisterSession(const std::string& name, const std::string& password) {
  if (!lobby_->Probe()) return false;
  sessionIp_ = LocalIP();
  SessionInfo info{match_.SeatCount, name,
                   GameTypeText(match_.SeatCount, static_cast<int>(match_.BattleType)), sessionIp_,
                   password};
  if (!lobby_->Register(info)) return false;
  server_.SetPort(port_);
  server_.SetListen(true);
  joinedCount_ = 1;
  match_.MatchStarted = false;
  match_.LocalSeat = 0;
  allSeatsJoined_ = false;
  portraitAnnounced_.fill(false);
  match_.NetHosting = server_.Listen();
  return server_.Listen();
}

void NetSession::Accept(TcpConnection& connection, bool& accept) {
  if (!match_.NetHosting || joinedCount_ >= match_.SeatCount) {
    accept = false;
    return;
  }
  int seat = -1;
  for (int s = 0; s < match_.SeatCount; ++s) {
    if (!match_.Player[s].Connected) {
      seat = s;
      break;
    }
  }
  if (seat < 0) {
    accept = false;
    return;
  }
  ++joinedCount_;
  allSeatsJoined_ = false;
  match_.MatchStarted = false;
  shell_.AddChatLine("Client connected...");
  if (lobby_->Probe()) lobby_->Joined(sessionIp_);
  match_.Player[seat].Connected = true;
  portraitAnnounced_[seat] = false;
  seated_[&connection] = seat;
}

void NetSession::ClientRead(TcpConnection& connection, const std::string& block) {
  for (const std::string& item : CutItems(block)) {
    if (!HostItem(connection, item)) break;
  }
}

bool NetSession::HostItem(TcpConnection& connection, const std::string& item) {
  const Item read = ReadItem(item);
  if (!allSeatsJoined_) {
    if (!JoiningItem(connection, read.Code, read.Payload)) return false;
    if (joinedCount_ == match_.SeatCount && EverySeatAnnounced()) {
      allSeatsJoined_ = true;
      StartStep();
    }
    return true;
  }
  if (!match_.MatchStarted) {
    StartStep();  // the host is still arranging the teams
    return true;
  }
  return RunningItem(connection, item, read.Code, read.Payload);
}

bool NetSession::EverySeatAnnounced() const {
  // Every seat, not only the last: a late announcement of an earlier seat must not start the
  // match with an empty seat in it.
  for (int s = 1; s < match_.SeatCount; ++s) {
    const TPlayer& p = match_.Player[s];
    if (!p.Connected || !portraitAnnounced_[s] || p.PlayerName.empty()) return false;
  }
  return true;
}

bool NetSession::JoiningItem(TcpConnection& connection, const std::string& code,
                             const std::string& payload) {
  const int seat = ConnectionSeat(connection);
  if (seat < 0) return true;
  if (code == "IMG") {
    const std::optional<int> portrait = ParseNumber(payload);
    if (!portrait) {
      shell_.AddChatLine(NotANumberText(payload));
      return false;
    }
    match_.Player[seat].Portrait = *portrait;
    portraitAnnounced_[seat] = true;
    server_.SendTo(connection, Message("PIN", seat));
    SendSeatsConnected();
  } else if (code == "NAM") {
    match_.Player[seat].PlayerName = payload;
  } else if (code == "KIL") {
    const std::optional<int> leaving = ParseNumber(payload);
    if (!leaving) {
      shell_.AddChatLine(NotANumberText(payload));
      return false;
    }
    // Only a connection's own seat can leave; -1 is a client that has no seat number yet.
    if (*leaving != seat && *leaving != -1) return true;
    // A seat left before the match is free again for a new player.
    FreeSeat(seat);
    seated_[&connection] = -1;
    const std::string confirm = Message("OKD", payload);
    // "OKD:-1" would also send away every other client still waiting for its seat number.
    if (*leaving == -1) {
      server_.SendTo(connection, confirm);
    } else {
      server_.SendToAll(confirm);
    }
  }
  return true;
}

void NetSession::SendSeatsConnected() {
  for (int s = 0; s < match_.SeatCount; ++s) {
    server_.SendToAll(Message(match_.Player[s].Connected ? "PCO" : "PDI", s));
  }
}

void NetSession::FreeSeat(int seat) {
  if (seat <= 0 || seat >= SeatSlots) return;
  --joinedCount_;
  TPlayer& p = match_.Player[seat];
  p.Connected = false;
  p.Eliminated = false;
  p.PlayerName.clear();
  portraitAnnounced_[seat] = false;
  SendSeatsConnected();
}

void NetSession::StartStep() {
  if (match_.BattleType != TBattleType::Team) {
    BroadcastMatchSetup();
    shell_.ShowBoardFromWaitingRoom();
  } else {
    shell_.ShowTeamPageFromWaitingRoom();
  }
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
  std::array<bool, SeatSlots> connected{}, announced{};
  for (int s = 0; s < SeatSlots; ++s) {
    connected[s] = match_.Player[from[s]].Connected;
    announced[s] = portraitAnnounced_[from[s]];
  }
  for (int s = 0; s < SeatSlots; ++s) {
    match_.Player[s].Connected = connected[s];
    portraitAnnounced_[s] = announced[s];
  }
  for (const std::unique_ptr<TcpConnection>& connection : server_.Connections()) {
    auto it = seated_.find(connection.get());
    if (it == seated_.end() || it->second < 0 || to[it->second] == it->second) continue;
    it->second = to[it->second];
    // Before the set-up's "CON", our client takes a new seat number from it.
    server_.SendTo(*connection, Message("PIN", it->second));
  }
}

void NetSession::BroadcastMatchSetup() {
  match_.MatchStarted = true;
  for (int s = 0; s < match_.SeatCount; ++s) {
    const std::string seat = std::to_string(s);
    const TPlayer& p = match_.Player[s];
    server_.SendToAll(Message("NAM", seat + p.PlayerName));
    server_.SendToAll(Message("IMG", seat + std::to_string(p.Portrait)));
    if (match_.BattleType == TBattleType::Team) {
      server_.SendToAll(Message("PTM", seat + std::to_string(p.Team)));
    }
    for (int k = 0; k < HandSize; ++k) {
      server_.SendToAll(
          Message("CRD", seat + std::to_string(k) + std::to_string(match_.Hand[s][k].CardId)));
    }
    if (p.Eliminated) server_.SendToAll(Message("KIL", s));
  }
  server_.SendToAll("CON:" + std::to_string(match_.SeatCount) + "0,");
  match_.RefreshPlayable(match_.Player[match_.CurrentSeat], false);
}

void NetSession::LeaveAsHost() {
  if (lobby_->Probe()) lobby_->Remove(sessionIp_);
  server_.SendToAll("KIL:0,");
  // The session is over: its connections lose their seats, and the server stops listening so
  // that a later local match is not taken for a network one (the clients got "KIL:0," first).
  allSeatsJoined_ = false;
  match_.MatchStarted = false;
  server_.SetListen(false);
  seated_.clear();
  match_.NetHosting = false;
}

void NetSession::Relay(const std::string& item) {
  server_.SendToAll(item + ",");
}

void NetSession::SeatLeft(int seat) {
  if (!match_.Player[seat].Eliminated) match_.EliminateSeat(seat, true);
  match_.EvaluateMatchEnd();
  if (seat == match_.CurrentSeat) match_.NextTurn();
}

bool NetSession::RunningItem(TcpConnection& connection, const std::string& item,
                             const std::string& code, const std::string& payload) {
  const int seat = ConnectionSeat(connection);
  if (seat < 0) return true;
  const bool onTurn = seat == match_.CurrentSeat;
  auto number = [&]() -> std::optional<int> {
    std::optional<int> n = ParseNumber(payload);
    if (!n) shell_.AddChatLine(NotANumberText(payload));
    return n;
  };

  if (code == "MSG") {
    if (SeatOf(payload) != seat) return true;  // only under the sender's own seat
    const std::string text = UnescapeChat(BodyOf(payload));
    shell_.AddChatLine(match_.Player[seat].PlayerName + ": " + text);
    Relay(item);
  } else if (code == "KIL") {
    const std::optional<int> leaving = number();
    if (!leaving) return false;
    if (*leaving != seat && *leaving != -1) return true;
    if (!match_.MatchOver) {
      server_.SendToAll(Message("KIL", seat));  // the seat itself, also for "KIL:-1"
      SeatLeft(seat);
    }
    const std::string confirm = Message("OKD", payload);
    if (*leaving == -1) {
      server_.SendTo(connection, confirm);
    } else {
      server_.SendToAll(confirm);
    }
  } else if (code == "PLC" || code == "DSC" || code == "SOP" || code == "ETR") {
    if (!onTurn) return true;  // only the machine that plays the current seat acts
    const std::optional<int> n = number();
    if (!n) return false;
    // A card that waited for a target was taken back on the sender's machine.
    if ((code == "PLC" || code == "DSC") && match_.AwaitingTarget) {
      match_.Apply({ActionKind::TakeBack, seat, 0});
    }
    const ActionKind kind = code == "PLC"   ? ActionKind::PlaySlot
                            : code == "DSC" ? ActionKind::DiscardSlot
                            : code == "SOP" ? ActionKind::ChooseTarget
                                            : ActionKind::EndTurn;
    const Action action{kind, seat, *n};
    // What the rules refuse is neither relayed nor applied.
    if (match_.Check(action) != Refusal::None) return true;
    Relay(item);  // before the action, so every client has "ETR" before the new card's "CRD"
    match_.Apply(action);
  }
  // "CRD" from a client is ignored: only the host deals.
  return true;
}

void NetSession::ClientLost(TcpConnection& connection) {
  shell_.AddChatLine("Client disconnected...");
  auto it = seated_.find(&connection);
  if (it == seated_.end()) return;
  const int seat = it->second;
  seated_.erase(it);
  if (seat < 0 || !match_.NetHosting) return;
  if (allSeatsJoined_ && match_.MatchStarted) {
    // A vanished player counts as leaving, so the match never waits for ever on its turn.
    match_.Player[seat].Connected = false;
    if (match_.MatchOver || match_.Player[seat].Eliminated) return;
    server_.SendToAll(Message("KIL", seat));
    SeatLeft(seat);
    return;
  }
  FreeSeat(seat);
  if (allSeatsJoined_) {
    allSeatsJoined_ = false;  // it left while the host arranged the teams
    shell_.BackToWaitingRoom();
  }
}

}  // namespace vlm::net
