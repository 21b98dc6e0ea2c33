#include "net/session.h"

#include <algorithm>
#include <cctype>

#include "net/local_ip.h"
#include "net/session_internal.h"
#include "net/wire.h"
#include "rules/match.h"

namespace vlm::net {

std::string NotANumberText(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}

std::string GameTypeText(int seatCount, int battleType) {
  if (seatCount == 2) return "Duel";
  switch (battleType) {
    case 0:
      return "WAR!";
    case 1:
      return "Cycle";
    case 2:
      return "Team";
    default:
      return "none";
  }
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
    match_.NetConnected = false;
    match_.DealsItself = true;
    shell_.AddChatLine("Disconnected...");
  };
  client_.OnError = [this](int, const std::string& text, int) { shell_.ShowError(text); };
}

NetSession::~NetSession() {
  // No events reach a half-destroyed session.
  server_.OnClientDisconnected = nullptr;
  client_.OnDisconnected = nullptr;
}

void NetSession::SetPort(uint16_t port) {
  port_ = port;
  server_.SetPort(port);
  client_.SetPort(port);
}

// This machine's own actions: what the rules refuse is neither sent nor applied. The host
// applies its own at once; a client waits for the host's echo, except for its discards and its
// end of turn, which take effect at once.
void NetSession::OwnPlay(int slot) {
  const Action action{ActionKind::PlaySlot, match_.LocalSeat, slot};
  if (match_.Check(action) != Refusal::None) return;
  if (Listening()) {
    server_.SendToAll(Message("PLC", slot));
    match_.Apply(action);
  } else if (ClientConnected() && !OwnPlayPending()) {
    client_.Send(Message("PLC", slot));  // takes effect when the host's echo arrives
    ++unechoedPlays_;
  }
}

void NetSession::OwnTarget(int seat) {
  const Action action{ActionKind::ChooseTarget, match_.LocalSeat, seat};
  if (match_.Check(action) != Refusal::None) return;
  if (Listening()) {
    server_.SendToAll(Message("SOP", seat));
    match_.Apply(action);
  } else if (ClientConnected() && !OwnPlayPending()) {
    client_.Send(Message("SOP", seat));
    ++unechoedPlays_;
  }
}

void NetSession::OwnDiscard(int slot) {
  const Action action{ActionKind::DiscardSlot, match_.LocalSeat, slot};
  if (match_.Check(action) != Refusal::None) return;
  if (Listening()) {
    server_.SendToAll(Message("DSC", slot));
  } else if (ClientConnected() && !OwnPlayPending()) {
    client_.Send(Message("DSC", slot));
    ++unechoedDiscards_;
  } else {
    return;
  }
  match_.Apply(action);  // the rules start the card's flight
}

void NetSession::OwnEndTurn() {
  const int seat = match_.CurrentSeat;
  const Action action{ActionKind::EndTurn, match_.LocalSeat, seat};
  if (match_.Check(action) != Refusal::None) return;
  if (Listening()) {
    server_.SendToAll(Message("ETR", seat));
  } else if (ClientConnected() && !OwnPlayPending()) {
    client_.Send(Message("ETR", seat));
    ++unechoedEnds_;
  } else {
    return;
  }
  match_.Apply(action);
}

void NetSession::SendLeave() {
  const std::string leave = Message("KIL", match_.LocalSeat);
  if (Listening()) server_.SendToAll(leave);
  if (ClientConnected()) client_.Send(leave);
}

bool NetSession::SendChat(const std::string& text) {
  if (text.empty() || !Networked()) return false;
  const int seat = match_.LocalSeat;
  const std::string message = "MSG:" + std::to_string(seat) + EscapeChat(text) + ",";
  if (Listening()) server_.SendToAll(message);
  if (ClientConnected()) client_.Send(message);
  // Before the host names this machine's seat its player still sits in seat 0.
  const int shown = seat >= 0 && seat < SeatSlots ? seat : 0;
  shell_.AddChatLine(match_.Player[shown].PlayerName + ": " + text);
  return true;
}

void NetSession::CardDealt(int seat, int slot, int cardId) {
  if (Listening()) {
    if (match_.MatchStarted) {
      server_.SendToAll(
          Message("CRD", std::to_string(seat) + std::to_string(slot) + std::to_string(cardId)));
    }
  }
}

}  // namespace vlm::net
