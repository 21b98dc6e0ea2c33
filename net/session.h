// One machine's part in a network match: the server (TCPS) and client (TCPC), the host and
// client roles that turn their messages into the match's operations, the departures and chat.
//
// The host is authoritative: it relays every client action to all clients (the sender
// included) and applies it, and it deals every card. It counts an action only from the
// connection that plays the current seat and only when the rules allow it; a lost connection
// counts as that seat leaving. A client applies what the host sends; its own discards and ends
// of turn take effect at once, and it recognises their echoes by counting what it sent.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/fd_watch.h"
#include "net/lobby_link.h"
#include "net/net_shell.h"
#include "net/tcp_client.h"
#include "net/tcp_server.h"
#include "rules/match_setup.h"

namespace vlm {
class Match;
}

namespace vlm::net {

// The reveal code: a chat line of exactly this text shows the other hands on clients.
inline constexpr const char* kRevealCode = "QXZ";

class NetSession {
 public:
  NetSession(Match& match, FdWatch& watch, NetShell& shell, LobbyLink& lobby);
  ~NetSession();
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  // The lobby the host's steps talk to from now on; null for none (a direct host: every lobby
  // step succeeds and does nothing).
  void UseLobby(LobbyLink* lobby) { lobby_ = lobby ? lobby : &direct_; }

  // The port both roles use (1212 unless the game was started with --port).
  void SetPort(uint16_t port);
  uint16_t Port() const { return port_; }

  // --- State -------------------------------------------------------------------------------
  bool Listening() const { return server_.Listen(); }
  bool ClientConnected() const { return client_.Connected(); }
  // TCPS listening or TCPC connected.
  bool Networked() const { return Listening() || ClientConnected(); }
  bool AllSeatsJoined() const { return allSeatsJoined_; }
  int JoinedCount() const { return joinedCount_; }
  bool RevealHands() const { return revealHands_; }
  const TcpServer& Server() const { return server_; }
  TcpClient& Client() { return client_; }
  // The seat given to an accepted connection, -1 for one that has none.
  int ConnectionSeat(const TcpConnection& connection) const;
  // A client's own play or target pick has not come back from the host yet.
  bool OwnPlayPending() const { return unechoedPlays_ > 0; }

  // --- Host --------------------------------------------------------------------------------
  // Probes the lobby (nothing happens when it cannot be reached: returns false), inserts the
  // session, listens, and resets the host's state. The caller then opens the waiting room.
  bool RegisterSession(const std::string& name, const std::string& password);
  // The host's set-up moved players to other seats (from: for each seat, the seat whose player
  // sits there now): each connection follows its player and is told its new seat ("PIN"), so
  // every machine keeps playing the seat that shows its own player. Run before the broadcast.
  void ReseatConnections(const SeatMoves& from);
  // Sends every seat's name, portrait, team, cards and departure, then "CON".
  void BroadcastMatchSetup();
  // Removes the session from the lobby and tells every client that the host left.
  void LeaveAsHost();

  // --- Client ------------------------------------------------------------------------------
  // The joining steps up to opening the waiting room: the host's address, the seat count and
  // the battle type taken from the session, the connection started.
  void Join(const std::string& ip, int maxPlayers, const std::string& gameType);

  // --- This machine's player (the board calls these only when it plays the current seat) ---
  void OwnPlay(int slot);
  void OwnTarget(int seat);
  void OwnDiscard(int slot);
  void OwnEndTurn();
  // Announces this machine's departure: "KIL:" LocalSeat to the host, or to every client.
  void SendLeave();
  // Sends a typed chat line and shows it here; false when not networked.
  bool SendChat(const std::string& text);

  // --- From the rules ----------------------------------------------------------------------
  // A turn-start draw: the host deals it to every client; a client waits for the host's card.
  void CardDealt(int seat, int slot, int cardId);

 private:
  // Host handlers.
  void Accept(TcpConnection& connection, bool& accept);
  void ClientRead(TcpConnection& connection, const std::string& block);
  void ClientLost(TcpConnection& connection);
  // Returns false when the rest of the read must be dropped.
  bool HostItem(TcpConnection& connection, const std::string& item);
  bool JoiningItem(TcpConnection& connection, const std::string& code, const std::string& payload);
  bool RunningItem(TcpConnection& connection, const std::string& item, const std::string& code,
                   const std::string& payload);
  void StartStep();
  bool EverySeatAnnounced() const;
  void FreeSeat(int seat);
  void SendSeatsConnected();
  void SeatLeft(int seat);
  void Relay(const std::string& item);
  // Client handlers.
  void ClientConnectedToHost();
  void HostRead(const std::string& block);
  bool ClientItem(const std::string& item);
  void HostLeft();

  Match& match_;
  NetShell& shell_;
  LobbyLink direct_;
  LobbyLink* lobby_;
  TcpServer server_;
  TcpClient client_;
  uint16_t port_ = kDefaultPort;
  std::string sessionIp_;

  bool allSeatsJoined_ = false;
  int joinedCount_ = 0;
  bool revealHands_ = false;
  // The host's connections and their seats (-1 once a seat was given up).
  std::map<const TcpConnection*, int> seated_;
  std::array<bool, 4> portraitAnnounced_{};
  // Client: own plays and target picks sent and not yet echoed; until they are back this
  // machine's player can do nothing more (an end of turn would overtake the play).
  int unechoedPlays_ = 0;
  // Client: own discards and ends of turn sent and not yet echoed.
  int unechoedDiscards_ = 0;
  int unechoedEnds_ = 0;
};

}  // namespace vlm::net
