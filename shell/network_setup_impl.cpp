#include "shell/network_setup_impl.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "net/lobby_link.h"
#include "net/lobby_password.h"
#include "net/local_ip.h"
#include "net/session.h"
#include "net/session_lobby.h"
#include "netdialogs/host_dialog.h"
#include "netdialogs/sessions_dialog.h"
#include "platform/cues.h"
#include "platform/platform.h"
#include "rules/match.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"

namespace vlm {
namespace {

// The game type of a session as the lobby lists it.
std::string GameTypeText(const Match& match) {
  if (match.SeatCount == 2) return "Duel";
  switch (match.BattleType) {
    case TBattleType::War:
      return "WAR!";
    case TBattleType::Cycle:
      return "Cycle";
    case TBattleType::Team:
      return "Team";
  }
  return "none";
}

// The text a statement failed with; a lobby gone since the probe says so as the connector would.
std::string FailureText(const LobbyResult& result) {
  if (result.status == LobbyResult::Status::Unreachable || result.Error.empty())
    return std::string(kLobbyConnectError);
  return result.Error;
}

}  // namespace

MainNetworkSetup::MainNetworkSetup(MainWindow& main, SetupHost& setupHost)
    : main_(main),
      lobby_(std::make_unique<SessionLobby>(LoadLobbyConfig(main.ExeFolder()))),
      hostDialog_(std::make_unique<HostDialog>(setupHost, *this)),
      sessionsDialog_(std::make_unique<SessionsDialog>(setupHost, *this)),
      link_(std::make_unique<RoleLobby>(*this)) {}

// The host role's lobby steps on the real lobby: the row was inserted by the registration above,
// each accepted player raises its count and the start step or the host's leaving removes it.
class MainNetworkSetup::RoleLobby : public net::LobbyLink {
 public:
  explicit RoleLobby(MainNetworkSetup& setup) : setup_(setup) {}
  bool Probe() override { return setup_.ProbeLobby(); }
  bool Register(const net::SessionInfo&) override { return true; }
  void Joined(const std::string&) override {
    if (!setup_.registered_) return;
    const LobbyResult result = setup_.lobby_->JoinSession(setup_.ownIp_);
    if (!result.Done()) setup_.main_.ShowErrorMessage(FailureText(result));
  }
  void Remove(const std::string&) override { setup_.RemoveOwnSession(); }

 private:
  MainNetworkSetup& setup_;
};

MainNetworkSetup::~MainNetworkSetup() = default;

void MainNetworkSetup::OpenHostDialog() {
  main_.PlayCue(cue::SoftClick);
  main_.platform().loop.RunModal(*hostDialog_);
}

void MainNetworkSetup::OpenSessionBrowser() {
  sessionsDialog_->Open();
}

void MainNetworkSetup::HostChosenBattle() {
  if (!RegisterSessionAndWait()) main_.pages().network.Show(true);
}

bool MainNetworkSetup::ProbeLobby() {
  return lobby_->ProbeLobby();
}

bool MainNetworkSetup::ListSessions(std::vector<LobbySession>& sessions, std::string& error) {
  sessions.clear();
  const LobbyResult result = lobby_->ListSessions(sessions);
  if (!result.Done()) {
    sessions.clear();
    error = FailureText(result);
    return false;
  }
  return true;
}

bool MainNetworkSetup::PasswordAccepted(const LobbySession& session, std::string_view typed) {
  return SessionPassMatches(session.Pass, typed);
}

void MainNetworkSetup::OfferSession(const std::string& name, const std::string& password) {
  offeredName_ = name;
  offeredPassword_ = password;
}

bool MainNetworkSetup::RegisterSessionAndWait() {
  // A lobby gone since the dialog's probe: nobody could find the session, so there is no
  // waiting room to sit in.
  if (!lobby_->ProbeLobby()) {
    main_.AddChatLine(std::string(kLobbyUnreachableLine));
    return false;
  }
  const Match& match = main_.match();
  const SessionAd ad{match.SeatCount, offeredName_, GameTypeText(match), net::LocalIP(),
                     offeredPassword_};
  const LobbyResult result = lobby_->InsertSession(ad);
  if (!result.Done()) {
    main_.ShowErrorMessage(FailureText(result));
    return false;
  }
  ownIp_ = ad.IP;
  registered_ = true;
  main_.platform().loop.AddTimer(kTimerHeartbeat, kLobbyHeartbeatSeconds * 1000ull, true,
                                 [this] { Heartbeat(); });
  // The row is in: the host role listens, counts its players in the row and removes it.
  main_.Net().UseLobby(link_.get());
  if (!main_.HostNetworkGame(offeredName_, offeredPassword_)) {
    RemoveOwnSession();
    return false;
  }
  return true;
}

void MainNetworkSetup::JoinSession(const LobbySession& session) {
  // The client role takes the seat count and battle type ("team" wins over "cycle") from the
  // row, connects to its address and opens the waiting room.
  main_.JoinNetworkGame(session.IP, std::atoi(session.MaxPlayers.c_str()), session.GameType);
  main_.pages().waitingRoom.SetSessionName(session.Name);
}

void MainNetworkSetup::RemoveOwnSession() {
  if (!registered_) return;
  registered_ = false;
  main_.platform().loop.RemoveTimer(kTimerHeartbeat);
  if (!lobby_->ProbeLobby()) return;  // the session goes on without the lobby
  const LobbyResult result = lobby_->RemoveSession(ownIp_);
  if (!result.Done()) main_.ShowErrorMessage(FailureText(result));
}

void MainNetworkSetup::Heartbeat() {
  if (!registered_) return;
  // A host that left while the lobby was down had its removal skipped: its row must be left to
  // go stale, not kept alive.
  if (!main_.Net().Listening()) {
    registered_ = false;
    main_.platform().loop.RemoveTimer(kTimerHeartbeat);
    return;
  }
  // A lobby that is down for a while only misses beats; the row is listed again with the next
  // beat that gets through.
  lobby_->RefreshHeartbeat(ownIp_);
}

}  // namespace vlm
