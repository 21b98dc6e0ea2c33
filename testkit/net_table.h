// Host and clients as separate matches in one test, joined over loopback on a free port, all
// served by one poll() loop; and a raw socket for bytes no client would send.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/net_session.h"
#include "net/poll_watch.h"
#include "net/tcp_client.h"
#include "rules/catalogue.h"
#include "rules/match.h"
#include "rules/match_test_access.h"
#include "rules/random.h"
#include "testkit/piece_relay.h"

namespace vlm::net::test {

// The shell side, written down.
class RecordingShell : public NetShell {
 public:
  std::vector<std::string> lines, errors;
  int boardShown = 0, teamPage = 0, waitingRoom = 0, mainMenu = 0;
  void AddChatLine(const std::string& line) override { lines.push_back(line); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void ShowBoardFromWaitingRoom() override {
    ++boardShown;
    calls.push_back("board");
  }
  void MatchResumed() override {
    ++resumed;
    calls.push_back("resumed");
  }
  void RejoinTicketChanged(const std::optional<RejoinTicket>& ticket) override {
    tickets.push_back(ticket);
  }
  void JoinFailed(const std::string&, int code, const std::string& text) override {
    failures.push_back(text);
    failureCodes.push_back(code);
  }
  // The ticket the shell would keep now.
  std::optional<RejoinTicket> Ticket() const {
    return tickets.empty() ? std::nullopt : tickets.back();
  }
  std::vector<std::optional<RejoinTicket>> tickets;
  std::vector<std::string> failures, calls;
  std::vector<int> failureCodes;
  int resumed = 0;
  void ShowTeamPageFromWaitingRoom() override { ++teamPage; }
  void BackToWaitingRoom() override { ++waitingRoom; }
  void LeaveToMainMenu() override { ++mainMenu; }
  void ShowLargePortrait(int) override {}
  // The one clock, moved by the test; the wake asked for last.
  uint64_t NowMs() override { return now; }
  void WakeAt(uint64_t atMs) override { wake = atMs; }
  uint64_t now = 1000, wake = 0;
};

// The lobby steps of a host, counted; `onLeft` sees the session as the step is taken.
class CountingLobby : public LobbyLink {
 public:
  void Joined(const std::string&) override { ++joined; }
  void Left(const std::string&) override {
    ++left;
    if (onLeft) onLeft();
  }
  int joined = 0, left = 0;
  std::function<void()> onLeft;
};

// The rules' events: a turn-start draw goes to the session, as the shell does it.
class SessionEvents : public MatchEvents {
 public:
  NetSession* session = nullptr;
  void CardDealt(int seat, int slot, int cardId) override {
    if (session) session->CardDealt(seat, slot, cardId);
  }
};

struct Machine {
  Machine(PollWatch& watch, uint64_t seed, const std::string& name, int portrait)
      : random(seed), match(events, random), session(match, watch, shell, lobby) {
    events.session = &session;
    match.SetScoreFilePath("");
    match.EditSetup([&](MatchSetup& setup) {
      setup.Mode = PlayMode::Network;
      setup.Seats[0].Name = name;
      setup.Seats[0].Portrait = portrait;
    });
  }
  // This machine's player acts for its seat.
  SubmitResult Act(ActionKind kind, int value) {
    return session.Submit({kind, session.LocalSeat(), value});
  }
  SubmitResult Play(int slot) { return Act(ActionKind::PlaySlot, slot); }
  SubmitResult Target(int seat) { return Act(ActionKind::ChooseTarget, seat); }
  SubmitResult Discard(int slot) { return Act(ActionKind::DiscardSlot, slot); }
  SubmitResult EndTurn() { return Act(ActionKind::EndTurn, match.CurrentSeat); }
  // What the waiting room does when it opens.
  void OpenWaitingRoom() {
    match.StartMatch();
    match.EditSetup([](MatchSetup& setup) { setup.Seats[0].Connected = true; });
  }
  RecordingShell shell;
  SessionEvents events;
  CountingLobby lobby;
  SeededRandom random;
  Match match;
  NetSession session;
};

class NetTable {
 public:
  // A host of `seats` seats listening on a free port.
  NetTable(int seats, BattleKind battle) {
    host = std::make_unique<Machine>(watch, 1, "Hal", 0);
    Match& m = host->match;
    m.EditSetup([&](MatchSetup& setup) {
      setup.SeatCount = seats;
      setup.Battle = battle;
    });
    host->session.SetPort(0);
    host->session.RegisterSession("Hal's game", "");
    host->OpenWaitingRoom();
    if (battle == BattleKind::Team) {
      m.EditSetup([](MatchSetup& setup) {
        for (int s = 0; s < SeatSlots; ++s) setup.Seats[s].Team = s % 2;
      });
    }
  }

  uint16_t Port() const { return host->session.Server().BoundPort(); }

  // Clients join through a relay that cuts every stream into pieces of 1-5 bytes from now on.
  void UseRelay() { relay = std::make_unique<PieceRelay>(watch, Port()); }
  uint16_t JoinPort() const { return relay ? relay->Port() : Port(); }

  // A client that joins and is given its seat.
  Machine& Join(const std::string& name, int portrait) {
    clients.push_back(std::make_unique<Machine>(watch, 100 + clients.size(), name, portrait));
    Machine& c = *clients.back();
    c.session.SetPort(JoinPort());
    const char* types[] = {"WAR!", "Cycle", "Team"};
    c.session.Join(
        "127.0.0.1", host->match.SeatCount,
        host->match.SeatCount == 2 ? "Duel" : types[static_cast<int>(host->match.BattleType)]);
    c.OpenWaitingRoom();  // a join starts the waiting room's match once
    return c;
  }

  // Every client joined and every machine has the board up.
  void Fill() {
    const char* names[] = {"Ann", "Bob", "Cid"};
    for (int i = 1; i < host->match.SeatCount; ++i) {
      Machine& c = Join(names[i - 1], i);
      Settle([&] { return c.session.LocalSeat() == i; });
    }
    Settle([&] {
      for (auto& c : clients)
        if (!c->session.AllSeatsJoined()) return false;
      return host->session.Net().MatchStarted;
    });
  }

  // Runs the loop until `done` holds (true) or a generous time has passed (false).
  bool Settle(const std::function<bool()>& done) { return watch.PollUntil(done, 5000); }
  // Runs the loop until nothing has arrived for a moment.
  void Drain() {
    while (watch.Poll(30) > 0) {
    }
  }

  // The machine of `seat` is gone as a killed program is: its socket closes without a word. The
  // ticket its shell kept is returned.
  std::optional<RejoinTicket> Kill(int seat) {
    for (auto it = clients.begin(); it != clients.end(); ++it) {
      if ((*it)->session.LocalSeat() != seat) continue;
      std::optional<RejoinTicket> ticket = (*it)->shell.Ticket();
      clients.erase(it);
      return ticket;
    }
    return std::nullopt;
  }

  // A fresh machine that asks for a seat back with `ticket`.
  Machine& Rejoin(const RejoinTicket& ticket, const std::string& name, int portrait) {
    clients.push_back(std::make_unique<Machine>(watch, 200 + clients.size(), name, portrait));
    Machine& c = *clients.back();
    c.shell.now = host->shell.now;
    c.session.Rejoin(ticket);
    return c;
  }

  Machine& client(int i) { return *clients[i]; }
  // The machine that plays `seat`.
  Machine& at(int seat) {
    if (seat == 0) return *host;
    for (auto& c : clients)
      if (c->session.LocalSeat() == seat) return *c;
    return *host;
  }

  PollWatch watch;
  std::unique_ptr<Machine> host;
  std::unique_ptr<PieceRelay> relay;
  std::vector<std::unique_ptr<Machine>> clients;
};

// A plain TCP connection for bytes of our own choosing.
class RawPeer {
 public:
  RawPeer(PollWatch& watch, uint16_t port) : client(watch) {
    client.SetHost("127.0.0.1");
    client.SetPort(port);
    client.OnRead = [this](const std::string& b) { received += b; };
    client.OnDisconnected = [this] { closed = true; };
    client.SetConnected(true);
  }
  TcpClient client;
  std::string received;
  bool closed = false;
};

}  // namespace vlm::net::test
