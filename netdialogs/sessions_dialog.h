// The session browser: the lobby's open games, a password field and the way into one of them.
#pragma once

#include <vector>

#include "lobbyrows/lobby_session.h"
#include "media/dialog_places.h"
#include "netdialogs/network_setup.h"
#include "widgets/dialog.h"
#include "widgets/dialog_timer.h"
#include "widgets/label.h"
#include "widgets/line_edit.h"
#include "widgets/list_view.h"
#include "widgets/picture.h"
#include "widgets/push_button.h"
#include "widgets/style.h"

namespace vlm {

class SetupHost;

// Opened by the network screen's join button through Open(), at once: the list comes from the
// lobby while the status line says "Contacting the lobby…" ("<< Back" still works, and then the
// answer changes nothing). A lobby that cannot be reached closes the browser with the message
// lines saying why. While open the list refreshes itself every kRefreshMs, keeping the selected
// session selected. Full sessions are dimmed; a name too long for its column ends in an ellipsis
// and is shown whole in the status line while selected. "Join" checks for a free seat and a typed
// password and hands the row to the client role; the host checks the password, and a refusal
// comes back as "Wrong password" with the browser still open. Results: kResultOk once joined,
// kResultCancel after "<< Back".
class SessionsDialog : public Dialog {
 public:
  static constexpr std::size_t kMaxPassword = kSessionPasswordMaxLength;
  static constexpr const char* kWrongPassword = "Wrong password";
  static constexpr const char* kSessionFull = "Session full";
  static constexpr const char* kNeedsPassword = "This game needs a password";
  static constexpr const char* kJoining = "OK";
  static constexpr const char* kContacting = "Contacting the lobby\u2026";
  static constexpr const char* kNoGames = "No open games: Refresh, or host one";
  static constexpr uint64_t kRefreshMs = 5000;

  SessionsDialog(SetupHost& host, NetworkSetup& network);

  // The join button of the network screen: the click, the browser (modally) and its first list.
  // Returns the browser's result.
  int Open();

  // Asks the lobby for the list; its answer replaces the list, the selected session staying
  // selected. A failed statement shows its error (only in the status line when `quiet`: the
  // timer's own refresh) and leaves the list empty. Nothing when a list is on its way already.
  void RefreshSessionList(bool quiet = false);
  const std::vector<LobbySession>& Sessions() const { return sessions_; }
  // Keys move the selection too: the password field and the status line follow it.
  void HandleEvent(const SDL_Event& event) override;
  bool Busy() const { return listing_ || joining_; }

  Picture Backdrop{{0, 0, 380, 370}};
  ListView SessionList{
      places::kSessionsList,
      {{"Players", 51}, {"Session name", 100}, {"Game type", 70}, {"Passwod required", 100}}};
  // Inside its dark band, clear of the band's rounded ends.
  Label InfoLabel{{places::kSessionsInfo.x + 6, places::kSessionsInfo.y + 2,
                   places::kSessionsInfo.w - 12, places::kSessionsInfo.h - 2},
                  "",
                  style::kWhite};
  Picture PasswordCaption{places::kSessionsPassLabel};
  LineEdit PasswordEdit{places::kSessionsPassword, "", kMaxPassword};
  PushButton BackButton{places::kSessionsBack, "<< Back", kResultCancel};
  PushButton RefreshButton{places::kSessionsRefresh, "Refresh", kResultNone};
  PushButton JoinButton{places::kSessionsJoin, "Join", kResultNone};

 protected:
  void Activated() override;
  void Closing() override;

 private:
  void Listed(const LobbyOutcome& outcome, std::vector<LobbySession>& sessions, bool quiet);
  // The password field is shown exactly when the selected row's session has a password; the
  // status line shows the whole name of a selected session whose name does not fit its column.
  void Selected(int row);
  bool JoinClicked();

  SetupHost& host_;
  NetworkSetup& network_;
  std::vector<LobbySession> sessions_;  // one per list row, in the same order
  DialogTimer refreshTimer_;
  bool listing_ = false;
  bool joining_ = false;
  bool opening_ = false;  // the first list is on its way: an unreachable lobby closes the browser
  int shownRow_ = -1;     // the row the password field and the status line were set for
};

}  // namespace vlm
