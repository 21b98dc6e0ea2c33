// The host dialog: the session name, password and seat count of a game to offer in the lobby.
#pragma once

#include "lobbyrows/lobby_session.h"
#include "media/dialog_places.h"
#include "widgets/dialog.h"
#include "widgets/drop_down.h"
#include "widgets/line_edit.h"
#include "widgets/picture.h"
#include "widgets/picture_button.h"

namespace vlm {

class SetupHost;
class NetworkSetup;

// Opened by the network screen's host button. "next" (with a session name) checks that the lobby
// answers and confirms: two seats register the session and open the waiting room, three or four
// lead to the battle page, which registers once a battle type is picked. Results: kResultOk after
// the confirmation, kResultCancel after "back".
class HostDialog : public Dialog {
 public:
  // The session name goes into a column of this many characters; passwords are limited like the
  // browser's password field, so every password can be typed there.
  static constexpr std::size_t kMaxSessionName = 100;
  static constexpr std::size_t kMaxPassword = kSessionPasswordMaxLength;

  HostDialog(SetupHost& host, NetworkSetup& network);

  Picture Backdrop{{0, 0, 180, 180}};
  LineEdit SessionEdit{places::kHostSessionName, "", kMaxSessionName};
  LineEdit PasswordEdit{places::kHostPassword, "", kMaxPassword};
  DropDown PlayersBox{places::kHostPlayers};
  PictureButton BackImage{places::kHostBack};
  PictureButton NextImage{places::kHostNext};

  // What a click on each picture button does, also for tests.
  void NextClicked();
  void BackClicked();

 protected:
  void Activated() override;

 private:
  void Confirm();

  SetupHost& host_;
  NetworkSetup& network_;
};

}  // namespace vlm
