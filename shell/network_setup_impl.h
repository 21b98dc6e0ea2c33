// The main window's network set-up: the host dialog and the session browser on the real lobby,
// and the session this machine offers as a host.
#pragma once

#include <memory>
#include <string>

#include "netdialogs/network_setup.h"

namespace vlm {

class MainWindow;
class SetupHost;
class SessionLobby;
class HostDialog;
class SessionsDialog;

class MainNetworkSetup : public NetworkSetup {
 public:
  static constexpr const char* kTimerHeartbeat = "TimerHeartbeat";

  // Reads the lobby's connection parameters (built in, or [Lobby] of "VLM.ini") and makes both
  // dialogs, once for the whole run.
  MainNetworkSetup(MainWindow& main, SetupHost& setupHost);
  ~MainNetworkSetup() override;

  // The network screen's host button: the click, then the host dialog.
  void OpenHostDialog();
  // The network screen's join button: the session browser when the lobby answers.
  void OpenSessionBrowser();
  // A battle page picked the battle of a hosted game: register and wait, or, when that fails,
  // back to the network screen.
  void HostChosenBattle();
  // The host's own row leaves the lobby (the host leaves); nothing when it has none, and only
  // the heartbeat stops when the lobby cannot be reached.
  void RemoveOwnSession();
  bool Registered() const { return registered_; }

  HostDialog& Host() { return *hostDialog_; }
  SessionsDialog& Sessions() { return *sessionsDialog_; }

  bool ProbeLobby() override;
  bool ListSessions(std::vector<LobbySession>& sessions, std::string& error) override;
  bool PasswordAccepted(const LobbySession& session, std::string_view typed) override;
  void OfferSession(const std::string& name, const std::string& password) override;
  bool RegisterSessionAndWait() override;
  void JoinSession(const LobbySession& session) override;

 private:
  void Heartbeat();
  class RoleLobby;

  MainWindow& main_;
  std::unique_ptr<SessionLobby> lobby_;
  std::unique_ptr<HostDialog> hostDialog_;
  std::unique_ptr<SessionsDialog> sessionsDialog_;
  std::string offeredName_;
  std::string offeredPassword_;
  std::string ownIp_;  // the address of the row this host registered
  bool registered_ = false;
  std::unique_ptr<RoleLobby> link_;
};

}  // namespace vlm
