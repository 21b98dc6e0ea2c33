#include "net/net_session.h"

#include <algorithm>

#include "net/net_session_internal.h"
#include "rules/match.h"

namespace vlm::net {

std::string NotANumberText(const std::string& text) {
  return "'" + text + "' is not a number";
}

std::string_view PhaseName(HostPhase phase) {
  switch (phase) {
    case HostPhase::Idle:
      return "idle";
    case HostPhase::Waiting:
      return "waiting";
    case HostPhase::ArrangingTeams:
      return "arranging_teams";
    case HostPhase::Running:
      return "running";
  }
  return "idle";
}

std::string_view PhaseName(ClientPhase phase) {
  switch (phase) {
    case ClientPhase::Idle:
      return "idle";
    case ClientPhase::Connecting:
      return "connecting";
    case ClientPhase::Seated:
      return "seated";
    case ClientPhase::Running:
      return "running";
    case ClientPhase::Leaving:
      return "leaving";
  }
  return "idle";
}

NetSession::NetSession(Match& match, FdWatch& watch, NetShell& shell, LobbyLink& lobby)
    : match_(match), shell_(shell), lobby_(&lobby), server_(watch), client_(watch) {
  server_.OnAccept = [this](TcpConnection& c, bool& accept) { Accept(c, accept); };
  server_.OnClientRead = [this](TcpConnection& c, const std::string& b) { ClientRead(c, b); };
  server_.OnClientDisconnected = [this](TcpConnection& c) { ClientLost(c); };
  // The host's socket errors show nothing; the connection concerned is already closed.
  server_.OnError = [](int, const std::string&, int) {};
  client_.OnConnected = [this] { ClientConnectedToHost(); };
  client_.OnRead = [this](const std::string& b) { HostRead(b); };
  client_.OnDisconnected = [this] {
    // A join that never got through is told once, by the error that follows; a lost host once,
    // on the title.
    if (rejoining_ && reachedHost_) return RejoinFailed(kRejoinClosedText, false);
    HostGone(kLostHostLine);
  };
  client_.OnError = [this](int, const std::string& text, int code) {
    // A join that never reached its host is told in words on the network screen; a lost host
    // is said in words on the title.
    if (reachedHost_) return;
    const std::string address = HostAddressText();
    LeftSession();  // also when the address could not even be looked up
    shell_.JoinFailed(address, code, text);
  };
}

NetSession::~NetSession() {
  // No events reach a half-destroyed session.
  server_.OnClientDisconnected = nullptr;
  client_.OnDisconnected = nullptr;
  client_.OnError = nullptr;
}

void NetSession::SetPort(uint16_t port) {
  // The roles take the port as they start: one changed while a connection is under way (a join
  // by address to another port puts the usual one back right after connecting) must not reach
  // the open socket, which refuses it as an error and loses the join.
  port_ = port;
}

std::string_view NetSession::PhaseText() const {
  return hostPhase_ != HostPhase::Idle ? PhaseName(hostPhase_) : PhaseName(clientPhase_);
}

bool NetSession::AllSeatsJoined() const {
  if (hostPhase_ != HostPhase::Idle)
    return hostPhase_ == HostPhase::ArrangingTeams || hostPhase_ == HostPhase::Running;
  return clientPhase_ == ClientPhase::Running;
}

void NetSession::Enter(HostPhase phase) {
  hostPhase_ = phase;
  if (phase != HostPhase::Idle) localSeat_ = 0;
  if (phase != HostPhase::Running) {
    heldUntilMs_.fill(0);
    heldTokens_.fill({});
  }
  PublishToMatch();
}

void NetSession::Enter(ClientPhase phase) {
  clientPhase_ = phase;
  if (phase == ClientPhase::Idle || phase == ClientPhase::Connecting) {
    unechoedPlays_ = unechoedDiscards_ = unechoedEnds_ = 0;
  }
  if (phase == ClientPhase::Connecting) localSeat_ = -1;
  if (phase != ClientPhase::Running) heldUntilMs_.fill(0);
  if (phase == ClientPhase::Idle) {
    rejoining_ = resumePending_ = false;
    rejoinDeadlineMs_ = 0;
  }
  PublishToMatch();
}

NetState NetSession::Net() const {
  const bool hosting = hostPhase_ != HostPhase::Idle;
  NetState state;
  state.LocalSeat = localSeat_;
  state.NetHosting = hosting;
  state.NetConnected = !hosting && clientPhase_ != ClientPhase::Idle && client_.Connected();
  state.MatchStarted = hostPhase_ == HostPhase::Running;
  return state;
}

void NetSession::PublishToMatch() {
  // On a client the host deals every draw once the set-up has arrived: a set-up value.
  const bool dealsItself = hostPhase_ != HostPhase::Idle || clientPhase_ != ClientPhase::Running;
  if (match_.DealsItself != dealsItself)
    match_.EditSetup([&](MatchSetup& setup) { setup.DealsItself = dealsItself; });
}

void NetSession::SendTo(TcpConnection& connection, const WireMessage& message) {
  server_.SendTo(connection, Encode(message, Sender::Host));
}

void NetSession::SendToAll(const WireMessage& message) {
  const std::string bytes = Encode(message, Sender::Host);
  // A connection that has not yet shown its token hears nothing of the match.
  server_.SendToSome(bytes, [this](const TcpConnection& connection) {
    auto it = peers_.find(&connection);
    return it == peers_.end() || !it->second.rejoiner;
  });
}

void NetSession::SendToHost(const WireMessage& message) {
  client_.Send(Encode(message, Sender::Client));
}

SubmitResult NetSession::Submit(const Action& action) {
  const bool hosting = hostPhase_ == HostPhase::Running;
  const bool client = clientPhase_ == ClientPhase::Running;
  if (!hosting && !client) return {Submitted::NotSeated, Refusal::None};
  if (action.Seat != localSeat_) return {Submitted::Refused, Refusal::NotYourTurn};
  if (action.Kind == ActionKind::Leave) {
    SendLeave();  // a client leaves with the host's answer; a host's session ends by LeaveAsHost
    return {Submitted::Sent, Refusal::None};
  }
  // Nothing overtakes an own play or pick on its way: an end of turn or a discard would reach
  // the host before the play's echo, and a take-back would leave this machine without the play
  // that every other machine applies.
  if (client && OwnPlayPending()) return {Submitted::AwaitingEcho, Refusal::None};
  const Refusal why = match_.Check(action);
  if (why != Refusal::None) return {Submitted::Refused, why};
  const std::optional<WireMessage> message = MessageFor(action);
  if (!message) {
    match_.Apply(action);  // a take-back stays here; the next play takes it back elsewhere
    return {Submitted::Applied, Refusal::None};
  }
  if (hosting) {
    SendToAll(*message);
    match_.Apply(action);
    if (action.Kind == ActionKind::EndTurn) SendDigest();
    return {Submitted::Sent, Refusal::None};
  }
  SendToHost(*message);
  switch (action.Kind) {
    case ActionKind::PlaySlot:
    case ActionKind::ChooseTarget:
      ++unechoedPlays_;  // takes effect when the host's echo arrives
      break;
    case ActionKind::DiscardSlot:
      ++unechoedDiscards_;
      match_.Apply(action);  // the rules start the card's flight
      break;
    case ActionKind::EndTurn:
      ++unechoedEnds_;
      match_.Apply(action);
      break;
    default:
      break;
  }
  return {Submitted::Sent, Refusal::None};
}

void NetSession::SendLeave() {
  const WireMessage leave{WireCode::Leave, -1, -1, localSeat_, {}};
  if (Listening()) SendToAll(leave);
  if (ClientConnected()) {
    SendToHost(leave);
    Enter(ClientPhase::Leaving);
    WithdrawTicket();  // a player who leaves on purpose does not come back
  }
}

bool NetSession::SendChat(const std::string& typed) {
  if (typed.empty() || !Networked()) return false;
  const std::string text = CutText(typed, kMaxChatLength);
  const WireMessage chat{WireCode::Chat, localSeat_, -1, 0, text};
  if (Listening()) SendToAll(chat);
  if (ClientConnected()) SendToHost(chat);
  // Before the host names this machine's seat its player still sits in seat 0.
  const int shown = localSeat_ >= 0 && localSeat_ < SeatSlots ? localSeat_ : 0;
  shell_.AddChatLine(match_.Player[shown].PlayerName + ": " + text);
  return true;
}

void NetSession::CardDealt(int seat, int slot, int cardId) {
  if (hostPhase_ == HostPhase::Running) SendToAll({WireCode::Card, seat, slot, cardId, {}});
}

}  // namespace vlm::net
