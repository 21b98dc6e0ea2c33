// The main window's network set-up: the host dialog, the session browser and the join-by-address
// dialog on the real lobby, and the session this machine offers as a host. Every lobby statement
// and name look-up runs on a lobby worker's thread; its answer comes back on the window's thread.
#pragma once

#include <memory>
#include <string>

#include "net/lobby_config.h"
#include "netdialogs/network_setup.h"

namespace vlm {

namespace net {
class FdWatch;
class NetSession;
}  // namespace net
class CuePlayer;
class Loop;
class Match;
class PageMoves;
class PendingJoin;
struct Pages;
struct ShellState;
class SetupHost;
class LobbyWorker;
class LobbyFlow;
class HostDialog;
class SessionsDialog;
class JoinAddressDialog;
struct LobbyResult;

class MainNetworkSetup : public NetworkSetup {
 public:
  static constexpr const char* kTimerHeartbeat = "TimerHeartbeat";

  // Reads the lobby's connection parameters (built in, or [Lobby] of "VLM.ini") and makes the
  // dialogs, once for the whole run. The lobby's answers wake the loop through `watch`.
  struct Parts {
    ShellState& state;
    const CuePlayer& cues;
    Loop& loop;
    Pages& pages;
    PageMoves& moves;
    Match& match;
    net::NetSession& net;
    PendingJoin& join;  // a join dialog waiting for the host's verdict
    std::string exeFolder;
  };
  MainNetworkSetup(Parts parts, SetupHost& setupHost, net::FdWatch& watch);
  // A leaving host's removal still reaches the lobby (within its timeouts).
  ~MainNetworkSetup() override;

  // The host's player registers the session (seat count and battle type already chosen) and
  // the waiting room opens; false when the lobby or the port said no.
  bool HostNetworkGame(const std::string& sessionName, const std::string& password);
  // The client role joins a session's host and the waiting room opens.
  void JoinNetworkGame(const std::string& ip, int maxPlayers, const std::string& gameType,
                       const std::string& password = {});

  // The network screen's host button: the click, then the host dialog.
  void OpenHostDialog();
  // The network screen's join button: the session browser.
  void OpenSessionBrowser();
  // The network screen's "Join by address".
  void OpenJoinAddress();
  // A battle page picked the battle of a hosted game: register and wait (or, hosting without the
  // lobby, just wait), or, when that fails, back to the network screen.
  void HostChosenBattle();
  // The host's own row leaves the lobby (the host leaves); nothing when it has none.
  void RemoveOwnSession();
  bool Registered() const { return registered_; }
  // For a host without the lobby: where the others join, e.g. "Join at 192.168.1.5:1212";
  // empty otherwise.
  std::string DirectAddressLine() const;
  // The host of a password session answered this machine (`refusal` empty: taken) or the join
  // failed; true when a dialog was waiting for it (it has been told).
  bool JoinAnswered(const std::string& refusal);

  HostDialog& Host() { return *hostDialog_; }
  SessionsDialog& Sessions() { return *sessionsDialog_; }
  JoinAddressDialog& JoinAddressBox() { return *joinAddressDialog_; }

  void ContactLobby(std::function<void(const LobbyOutcome&)> done) override;
  void OfferSession(const std::string& name, const std::string& password) override;
  void RegisterSessionAndWait(std::function<void(const LobbyOutcome&)> done) override;
  bool HostWithoutLobby() override;
  void ForgetHostAnswers() override;
  void ListSessions(
      std::function<void(const LobbyOutcome&, std::vector<LobbySession>&)> done) override;
  void ForgetBrowserAnswers() override;
  void BrowserClosed() override;
  void JoinSession(const LobbySession& session, const std::string& password,
                   std::function<void(const std::string& refusal)> done) override;
  void ForgetJoinAnswers() override;
  void JoinAddress(const std::string& address, const std::string& password,
                   std::function<void(const std::string& error)> done) override;
  uint16_t GamePort() const override;

 private:
  void Heartbeat();
  // The row's heartbeat and filled seats (those joined, and `arriving` being accepted now).
  void Refresh(int arriving = 0);
  LobbyFlow& HostFlow();
  bool ListenWithoutLobby();
  // A join with a password waits for the host's verdict; one without is done at once.
  void WaitForVerdict(const std::string& password, std::function<void(const std::string&)> done);
  class RoleLobby;

  Parts p_;
  net::FdWatch& watch_;
  LobbyConfig config_;
  // A worker per flow, so that a browser still waiting on a silent lobby never holds up the host's
  // statements (or the other way round).
  std::unique_ptr<LobbyWorker> hostWorker_;
  std::unique_ptr<LobbyWorker> browserWorker_;
  std::unique_ptr<LobbyWorker> lookupWorker_;
  std::unique_ptr<LobbyFlow> hostFlow_;
  std::unique_ptr<LobbyFlow> browserFlow_;
  std::unique_ptr<LobbyFlow> lookups_;  // name look-ups of "Join by address"; never connects
  std::unique_ptr<HostDialog> hostDialog_;
  std::unique_ptr<SessionsDialog> sessionsDialog_;
  std::unique_ptr<JoinAddressDialog> joinAddressDialog_;
  std::string offeredName_;
  std::string offeredPassword_;
  std::string secret_;        // the host's secret for its row: only its digest is in the lobby
  bool registering_ = false;  // a registration is under way
  bool registered_ = false;
  bool withoutLobby_ = false;  // the offered session is hosted without the lobby
  std::string directAddress_;
  std::unique_ptr<RoleLobby> link_;
};

}  // namespace vlm
