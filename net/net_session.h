// One machine's part in a network match: the TCP server and client, the host and
// client roles that turn their messages into the match's operations, the departures and chat.
//
// The host is authoritative: it relays every client action to all clients (the sender
// included) and applies it, and it deals every card. It counts an action only from the
// connection that plays the current seat and only when the rules allow it, and it relays only
// messages it built itself from the values it read and checked. A connection lost in a running
// match holds its seat for a while (its player may show the seat's token to take it back), then
// counts as that seat leaving. A client applies what the host sends; its own discards and ends of
// turn take effect at once, and it recognises their echoes by counting what it sent. A client that
// is sent a game it cannot follow, or loses its host, leaves for the title.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/fd_watch.h"
#include "net/frame_reader.h"
#include "net/lobby_link.h"
#include "net/net_session_phase.h"
#include "net/net_shell.h"
#include "net/rejoin_ticket.h"
#include "net/tcp_client.h"
#include "net/tcp_server.h"
#include "net/wire.h"
#include "rules/action.h"
#include "rules/match_setup.h"

namespace vlm {
class Match;
}

namespace vlm::net {

// The reveal code: a chat line of exactly this text shows the other hands on clients.
inline constexpr const char* kRevealCode = "QXZ";

// How long a new connection may take to announce its portrait and name.
inline constexpr uint64_t kAnnounceMs = 10000;
// How long a machine told that its seat is given up ("OKD") may take to close its connection
// before the host closes it.
inline constexpr uint64_t kReleaseMs = 5000;
// How long the host holds the seat of a player whose connection was lost in a running match.
inline constexpr uint64_t kHoldMs = 60000;
// "<name> lost the connection; waiting <seconds> s", "<name> left the game", "<name> is back".
std::string LostConnectionLine(const std::string& name, int seconds);
std::string LeftGameLine(const std::string& name);
std::string BackLine(const std::string& name);
// Connections that may wait at once, during a running match, to ask for a held seat back.
inline constexpr int kMostRejoiners = 4;
// A refused rejoin: "The host did not give the seat back: <why>".
inline constexpr const char* kSeatNotGivenBack = "The host did not give the seat back: ";
// Why, for each refusal of the host, and for what this machine itself saw go wrong.
std::string RejoinRefusalText(RejoinRefusal why);
inline constexpr const char* kRejoinNoAnswerText = "the host did not answer";
inline constexpr const char* kRejoinClosedText = "the host closed the connection";
inline constexpr const char* kRejoinBadTicketText = "the ticket kept for the seat is damaged";
// Chat lines a second the host takes from one seat.
inline constexpr int kChatLinesPerSecond = 5;

// The message lines of the session's endings and refusals.
inline constexpr const char* kLostHostLine = "Lost the connection to the host";
inline constexpr const char* kHostEndedLine = "The host has ended the game";
inline constexpr const char* kCannotFollowLine = "The host sent a game this copy cannot follow";
// Why the host of a password session turned this machine away.
inline constexpr const char* kWrongPasswordText = "Wrong password";
inline constexpr const char* kNeedsPasswordText = "This game needs a password";
inline constexpr const char* kTooManyTriesText =
    "Too many wrong passwords: wait a moment and try again";
inline constexpr const char* kChatTooFastLine =
    "You send chat lines too fast: the host passes on at most 5 a second";
inline constexpr const char* kOverlongLine =
    "A connection sent more than 64 KB without a break and was closed";
inline constexpr const char* kOutOfStepLine = "This game is out of step with the host; catching up";
inline constexpr const char* kSilentPeerLine =
    "A connection that did not announce its player in time was closed";

// The session's flags as the board and the driver read them, derived from the phases.
struct NetState {
  int LocalSeat = 0;          // the seat played on this machine
  bool NetHosting = false;    // this machine hosts a session
  bool NetConnected = false;  // this machine is connected to a host
  bool MatchStarted = false;  // the host has sent the match set-up (never set on a client)
};

// What became of an action this machine's player made.
enum class Submitted {
  Sent,          // sent (the host, and a client's discard or end of turn, also applied it)
  Applied,       // applied here only (taking back a waiting card)
  Refused,       // the rules refuse it now (see Why)
  AwaitingEcho,  // an own play or target pick has not come back from the host yet
  NotSeated,     // this machine plays no seat in a running match
};

struct SubmitResult {
  Submitted Outcome = Submitted::NotSeated;
  Refusal Why = Refusal::None;
  // The action took effect or is on its way: the board may play the cue of a card played.
  bool Accepted() const { return Outcome == Submitted::Sent || Outcome == Submitted::Applied; }
};

// The set-up a joining client starts from: its own seats as `setup` has them, the seat count
// (2 to 4) and battle type of the chosen session, its draws its own until the host's set-up.
MatchSetup JoiningSetup(MatchSetup setup, int maxPlayers, const std::string& gameType);

class NetSession {
 public:
  NetSession(Match& match, FdWatch& watch, NetShell& shell, LobbyLink& lobby);
  ~NetSession();
  NetSession(const NetSession&) = delete;
  NetSession& operator=(const NetSession&) = delete;

  // The lobby the host's steps talk to from now on; null for none (a direct host: every lobby
  // step succeeds and does nothing).
  void UseLobby(LobbyLink* lobby) { lobby_ = lobby ? lobby : &direct_; }

  // The port both roles use from their next start (1212 unless the game was started with --port).
  void SetPort(uint16_t port);
  uint16_t Port() const { return port_; }

  // --- State -------------------------------------------------------------------------------
  HostPhase Hosting() const { return hostPhase_; }
  ClientPhase Joining() const { return clientPhase_; }
  // "idle", "waiting", "arranging_teams", "running", "connecting", "seated", "leaving".
  std::string_view PhaseText() const;
  bool Listening() const { return server_.Listen(); }
  bool ClientConnected() const { return client_.Connected(); }
  // The server listening or the client connected.
  bool Networked() const { return Listening() || ClientConnected(); }
  // Host: every seat filled (arranging teams or running); client: the set-up has arrived.
  bool AllSeatsJoined() const;
  // Seats filled, the host's own included.
  int JoinedCount() const;
  bool RevealHands() const { return revealHands_; }
  // The seat this machine plays: 0 on a host, the host's "PIN" on a client (-1 before it).
  int LocalSeat() const { return localSeat_; }
  NetState Net() const;
  const TcpServer& Server() const { return server_; }
  TcpClient& Client() { return client_; }
  // The seat given to an accepted connection, -1 for one that has none.
  int ConnectionSeat(const TcpConnection& connection) const;
  // Seconds the seat is still held for its player who lost the connection; 0 when not held.
  int HeldSeconds(int seat) const;
  // The clock time at which the seat's hold runs out; 0 when not held.
  uint64_t HeldUntilMs(int seat) const;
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
  // Before the start: the player in `seat` is sent away and the seat is free for another, as
  // when its connection is lost. False when no joined player sits there.
  bool RemoveSeat(int seat);

  // --- Client ------------------------------------------------------------------------------
  // The joining steps up to opening the waiting room: the host's address, the seat count and
  // the battle type taken from the session (a seat count of 0: joined by address, the host's
  // "PCN" and "BTL" tell them), the connection started.
  void Join(const std::string& ip, int maxPlayers, const std::string& gameType,
            const std::string& password = {});
  // Leaves the joined host at once, without waiting for its answer (a join given up while its
  // dialog still waits): the leave message, then the connection closed and the client idle.
  void AbandonJoin();

  // Takes back a seat that the host holds for this machine's player since its connection was
  // lost (an idle session only; false otherwise, or for a ticket that is damaged). Connects
  // without blocking and shows the seat's token; the host answers with the set-up and the match
  // as it stands: ShowBoardFromWaitingRoom, then MatchResumed, then RejoinTicketChanged with the
  // seat's new token. A refusal, or a host that cannot be reached or does not answer within
  // kAnnounceMs, is told by JoinFailed (code 0 and the whole line for what the host said or did;
  // a socket error's code and text when it could not be reached); a ticket the host refused is
  // then withdrawn with RejoinTicketChanged(nullopt).
  bool Rejoin(const RejoinTicket& ticket);

  // --- The password of a session -----------------------------------------------------------
  // The host of a password session checks each joining machine before it may announce itself:
  // it sends a fresh nonce ("CHL"), the client answers the nonce's HMAC keyed by the password
  // ("RSP"), and the host takes it or turns it away ("PWD"); the password itself never travels.
  // Repeated wrong answers from one address are slowed: after each one the address must wait
  // longer (1 s, doubling, at most kMostPasswordWaitMs) before it is heard again.
  struct PasswordProof {
    std::function<std::string()> Nonce;  // fresh random bytes, as hexadecimal digits
    std::function<std::string(const std::string& password, const std::string& nonce)> Answer;
  };
  static constexpr uint64_t kMostPasswordWaitMs = 60000;
  void SetPasswordProof(PasswordProof proof) { proof_ = std::move(proof); }

  // --- This machine's player ---------------------------------------------------------------
  // An action of this machine's seat: what the rules refuse is neither sent nor applied. The
  // host applies its own at once; a client waits for the host's echo of a play or a target pick
  // and applies its discards and ends of turn at once. A take-back stays on this machine and is
  // refused while a play or pick of this machine is on its way.
  SubmitResult Submit(const Action& action);
  // Announces this machine's departure: "KIL:" LocalSeat to the host, or to every client.
  void SendLeave();
  // Sends a typed chat line (cut to 200 characters) and shows it here; false when not
  // networked.
  bool SendChat(const std::string& text);

  // --- From the rules and the clock --------------------------------------------------------
  // A turn-start draw: the host deals it to every client; a client waits for the host's card.
  void CardDealt(int seat, int slot, int cardId);
  // Runs what is due by the shell's clock (a silent connection's deadline).
  void Tick();

 private:
  struct Peer {
    int seat = -1;       // -1 once the seat was given up
    bool proven = true;  // false while a password session waits for this machine's answer
    std::string nonce;   // the challenge sent to it
    FrameReader reader;
    bool portrait = false, named = false;
    uint64_t acceptedMs = 0;
    std::vector<uint64_t> chatTimes;  // the seat's last accepted chat lines
    bool toldTooFast = false;
    // The digest count when this connection was last sent the whole match: an honest client
    // asks once after a digest that differs.
    uint64_t snapshotAtDigest = 0;
    bool sentSnapshot = false;
    // Accepted during a running match: it may only ask for a held seat back, once.
    bool rejoiner = false;
    // The secret that gives this connection's seat back once the connection is lost.
    std::string token;
    // When this machine was told that its seat is given up (0: never); it is closed a while
    // later if it has not closed itself.
    uint64_t releasedMs = 0;
    // Its player's leaving the running match was told here already.
    bool leftSaid = false;
  };

  void Enter(HostPhase phase);
  void Enter(ClientPhase phase);
  // Tells the match whether it deals its own draws (not on a client whose match runs).
  void PublishToMatch();
  void SendTo(TcpConnection& connection, const WireMessage& message);
  void SendToAll(const WireMessage& message);
  void SendToHost(const WireMessage& message);

  // Host handlers.
  void Accept(TcpConnection& connection, bool& accept);
  void ClientRead(TcpConnection& connection, const std::string& block);
  void ClientLost(TcpConnection& connection);
  void HostItem(TcpConnection& connection, Peer& peer, const std::string& item);
  void JoiningItem(TcpConnection& connection, Peer& peer, const WireMessage& message);
  // Host: the challenge for a new connection of a password session; the answer to it.
  void Challenge(TcpConnection& connection, Peer& peer);
  void ProofItem(TcpConnection& connection, Peer& peer, const WireMessage& message);
  // Client: the host's challenge and its verdict.
  bool ClientProofItem(const WireMessage& message);
  void RunningItem(TcpConnection& connection, Peer& peer, const WireMessage& message);
  void LeavingItem(TcpConnection& connection, Peer& peer, const WireMessage& message);
  bool ChatAllowed(TcpConnection& connection, Peer& peer);
  void StartStep();
  bool EverySeatAnnounced() const;
  void FreeSeat(int seat);
  void SendSeatsConnected();
  void SetSeatConnected(int seat, bool connected);
  void SeatLeft(int seat);
  void WakeForDeadlines();
  // Catching up (catch_up.cpp). Host: the digest after a turn change, to every client; the
  // whole match to a client that asked for it.
  void SendDigest();
  void SendSnapshot(TcpConnection& connection);
  // A client asked for the whole match: sent at most once per digest to one connection.
  void SnapshotAsked(TcpConnection& connection, Peer& peer);

  // Client: compares the host's digest with its own match and asks for the host's when they
  // differ; takes up the host's match from its snapshot. False when this machine left.
  bool DigestItem(const WireMessage& message);
  bool SnapshotItem(const WireMessage& message);
  // Held seats (seat_hold.cpp). Host: the seat waits for its player; at the deadline it leaves.
  void HoldSeat(int seat);
  void HoldTick();
  uint64_t NextHoldDeadline() const;
  // Client: the host says a seat is held, or back.
  bool SeatHeldItem(const WireMessage& message);
  // Rejoining (rejoin.cpp). Host: a connection during a running match, its one request, the
  // seat given back; the token of a seat, sent right after its seat number.
  void AcceptRejoiner(TcpConnection& connection, bool& accept);
  void RejoinItem(TcpConnection& connection, Peer& peer, const std::string& item);
  void GiveSeatBack(TcpConnection& connection, Peer& peer, int seat);
  // The connection the host still counts as playing `seat` (not `asking`), null for none.
  TcpConnection* SeatConnection(int seat, const TcpConnection& asking);
  void SendSeatToken(TcpConnection& connection, Peer& peer);
  // Closes the connections whose announcement (or request for a seat) is overdue, and those
  // told their seat is given up that have not closed themselves in time.
  void CloseSilentPeers();
  // Client: the seat's token, the host's refusal, the match that completes a rejoin.
  bool SeatTokenItem(const WireMessage& message);
  bool RejoinRefusedItem(const WireMessage& message);
  bool RejoinSnapshotItem(const WireMessage& message);
  // Client: the rejoin failed (`refused`: the host turned the ticket down, which is withdrawn).
  void RejoinFailed(const std::string& why, bool refused);
  // Client: tells the shell the ticket for this machine's seat, or that it has none any more.
  void PublishTicket();
  void WithdrawTicket();
  // Client: the ticket goes once the match is over here (or this machine's seat is out).
  void WithdrawTicketIfDone();
  // The host's address as the player typed or chose it, with a port other than the default.
  std::string HostAddressText() const;
  // Client handlers.
  void ClientConnectedToHost();
  void HostRead(const std::string& block);
  // False when this machine left because of the item.
  bool ClientItem(const WireMessage& message);
  // ClientItem's handlers, each for its wire codes; ClientMatchItem takes the rest.
  bool ClientLeaveItem(const WireMessage& message);
  bool ClientLeaveConfirmedItem(const WireMessage& message);
  bool ClientChatItem(const WireMessage& message);
  bool ClientNoticeItem(const WireMessage& message);
  bool ClientSnapshotItem(const WireMessage& message);
  bool ClientSeatItem(const WireMessage& message);
  bool ClientMatchItem(const WireMessage& message);
  // An action the host relayed, applied here unless it is the echo of this machine's own.
  void FollowHostAction(const Action& action, int number);
  // A seat of the match this machine joined.
  bool InJoinedMatch(int seat) const;
  // The host's set-up: the seats' items; the session's own (SessionSetUpItem).
  bool SetUpItem(const WireMessage& message);
  bool SessionSetUpItem(const WireMessage& message);
  // The host sent what this copy cannot follow: leave for the title, saying so.
  void CannotFollow();
  // The same, for an item handler that answers whether it took the item: false.
  bool RefuseItem();
  void HostGone(const char* line);
  // The client back to idle: no connection, nothing half read, the host not reached.
  void LeftSession();

  Match& match_;
  NetShell& shell_;
  LobbyLink direct_;
  LobbyLink* lobby_;
  TcpServer server_;
  TcpClient client_;
  uint16_t port_ = kDefaultPort;
  std::string sessionIp_;
  // The password of the hosted session (empty for none), or the one this client answers with.
  std::string password_;
  std::string joinPassword_;
  bool seatsFromHost_ = false;  // a client that joined by address takes the host's seat count
  PasswordProof proof_;
  // Host: wrong answers per address, and until when it is not heard (a bounded list).
  struct PasswordTries {
    int wrong = 0;
    uint64_t quietUntilMs = 0;
  };
  std::map<std::string, PasswordTries> passwordTries_;

  HostPhase hostPhase_ = HostPhase::Idle;
  ClientPhase clientPhase_ = ClientPhase::Idle;
  int localSeat_ = 0;
  bool revealHands_ = false;
  // The host's connections.
  std::map<const TcpConnection*, Peer> peers_;
  // Client: the stream from the host.
  FrameReader hostReader_;
  int joinedSeatCount_ = 0;
  bool reachedHost_ = false;  // the connection was made (a failed join is told in words)
  // Client: own plays and target picks sent and not yet echoed; until they are back this
  // machine's player can do nothing more (an end of turn would overtake the play).
  int unechoedPlays_ = 0;
  // Client: own discards and ends of turn sent and not yet echoed.
  int unechoedDiscards_ = 0;
  int unechoedEnds_ = 0;
  // When each held seat leaves (the game's clock); 0 for a seat not held.
  std::array<uint64_t, SeatSlots> heldUntilMs_{};
  // Host: digests sent in this session.
  uint64_t digestsSent_ = 0;
  // Client: the host's match was asked for and has not arrived yet.
  bool catchingUp_ = false;
  // Host: the token of each held seat (the one its lost connection had).
  std::array<std::string, SeatSlots> heldTokens_{};
  // Client: asking for a seat back, with this ticket, until this deadline (the game's clock).
  bool rejoining_ = false;
  RejoinTicket rejoinTicket_;
  uint64_t rejoinDeadlineMs_ = 0;
  // Client: the match was taken up by a rejoin in this read: the shell hears it after the board.
  bool resumePending_ = false;
  // Client: this seat's token from the host, and whether the shell holds a ticket of ours.
  std::string seatToken_;
  bool ticketOut_ = false;
};

}  // namespace vlm::net
