#include "shell/network_setup_impl.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "net/lobby_password.h"
#include "net/local_ip.h"
#include "net/session_lobby.h"
#include "netdialogs/host_dialog.h"
#include "netdialogs/sessions_dialog.h"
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

bool ContainsIgnoringCase(std::string text, std::string_view part) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find(part) != std::string::npos;
}

}  // namespace

MainNetworkSetup::MainNetworkSetup(MainWindow& main, SetupHost& setupHost)
    : main_(main),
      lobby_(std::make_unique<SessionLobby>(LoadLobbyConfig(main.ExeFolder()))),
      hostDialog_(std::make_unique<HostDialog>(setupHost, *this)),
      sessionsDialog_(std::make_unique<SessionsDialog>(setupHost, *this)) {}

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

bool MainNetworkSetup::ListSessions(std::vector<ListedSession>& sessions, std::string& error) {
  sessions.clear();
  std::vector<LobbySession> rows;
  const LobbyResult result = lobby_->ListSessions(rows);
  if (!result.Done()) {
    error = FailureText(result);
    return false;
  }
  for (LobbySession& r : rows) {
    sessions.push_back({std::move(r.ID), std::move(r.MaxPlayers), std::move(r.Players),
                        std::move(r.Name), std::move(r.GameType), std::move(r.IP),
                        std::move(r.Pass)});
  }
  return true;
}

bool MainNetworkSetup::PasswordAccepted(const ListedSession& session, std::string_view typed) {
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
    main_.AddChatLine(std::string(kLobbyUnreachableText));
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
  main_.pages().waitingRoom.Show(true);
  return true;
}

void MainNetworkSetup::JoinSession(const ListedSession& session) {
  Match& m = main_.match();
  m.SeatCount = std::clamp(std::atoi(session.MaxPlayers.c_str()), 2, static_cast<int>(SeatSlots));
  // "team" wins when both words are in the text.
  if (ContainsIgnoringCase(session.GameType, "team"))
    m.BattleType = TBattleType::Team;
  else if (ContainsIgnoringCase(session.GameType, "cycle"))
    m.BattleType = TBattleType::Cycle;
  else
    m.BattleType = TBattleType::War;
  main_.pages().network.Show(false);
  main_.pages().waitingRoom.Show(true);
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
  // A lobby that is down for a while only misses beats; the row is listed again with the next
  // beat that gets through.
  if (registered_) lobby_->RefreshHeartbeat(ownIp_);
}

}  // namespace vlm
