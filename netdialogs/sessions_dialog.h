// The session browser: the lobby's open games, a password field and the way into one of them.
#pragma once

#include <vector>

#include "lobbyrows/lobby_session.h"
#include "media/dialog_places.h"
#include "netdialogs/network_setup.h"
#include "widgets/dialog.h"
#include "widgets/label.h"
#include "widgets/line_edit.h"
#include "widgets/list_view.h"
#include "widgets/picture.h"
#include "widgets/push_button.h"
#include "widgets/style.h"

namespace vlm {

class SetupHost;

// Opened by the network screen's join button through Open(). "Join" checks the selected row's
// password and free seats and hands the row to the client role, which closes the browser with
// kResultOk; "<< Back" closes it with kResultCancel.
class SessionsDialog : public Dialog {
 public:
  static constexpr std::size_t kMaxPassword = kSessionPasswordMaxLength;
  static constexpr const char* kWrongPassword = "Wrong password";
  static constexpr const char* kSessionFull = "Session full";
  static constexpr const char* kJoining = "OK";

  SessionsDialog(SetupHost& host, NetworkSetup& network);

  // The join button of the network screen: when the lobby answers, the click, a fresh list and
  // the browser, modally; otherwise only the message line. Returns the browser's result, or
  // kResultNone when it was not shown.
  int Open();

  // Empties the list and fills it from the lobby; a failed statement shows its error and leaves
  // the list empty. The first row is selected.
  void RefreshSessionList();
  const std::vector<LobbySession>& Sessions() const { return sessions_; }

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

 private:
  // The password field is shown exactly when the selected row's session has a password.
  void ShowPasswordFor(int row);
  bool JoinClicked();

  SetupHost& host_;
  NetworkSetup& network_;
  std::vector<LobbySession> sessions_;  // one per list row, in the same order
};

}  // namespace vlm
