// The host dialog: the session name, password and seat count of a game to offer in the lobby.
#pragma once

#include "lobbyrows/lobby_session.h"
#include "media/dialog_places.h"
#include "widgets/dialog.h"
#include "widgets/drop_down.h"
#include "widgets/label.h"
#include "widgets/line_edit.h"
#include "widgets/picture.h"
#include "widgets/picture_button.h"
#include "widgets/push_button.h"
#include "widgets/style.h"

namespace vlm {

class SetupHost;
class NetworkSetup;
struct LobbyOutcome;

// Opened by the network screen's host button. "next" (with a session name) contacts the lobby
// while the dialog says so underneath ("back" still works, and then the answer changes nothing):
// two seats register the session and open the waiting room, three or four lead to the battle
// page, which registers once a battle type is picked. When the lobby cannot be reached, the
// message lines say why and "Host without the lobby" opens the waiting room all the same, for
// players who join by this machine's address. Results: kResultOk after the confirmation,
// kResultCancel after "back".
class HostDialog : public Dialog {
 public:
  // The session name goes into a column of this many characters; passwords are limited like the
  // browser's password field, so every password can be typed there.
  static constexpr std::size_t kMaxSessionName = 100;
  static constexpr std::size_t kMaxPassword = kSessionPasswordMaxLength;
  static constexpr const char* kContacting = "Contacting the lobby\u2026";
  // The status band under the picture, shown while there is something to say.
  static constexpr int kWidth = 180;
  static constexpr int kPictureHeight = 180;
  static constexpr int kBandHeight = 74;

  HostDialog(SetupHost& host, NetworkSetup& network);

  Picture Backdrop{{0, 0, kWidth, kPictureHeight}};
  LineEdit SessionEdit{places::kHostSessionName, "", kMaxSessionName};
  LineEdit PasswordEdit{places::kHostPassword, "", kMaxPassword};
  DropDown PlayersBox{places::kHostPlayers};
  PictureButton BackImage{places::kHostBack};
  PictureButton NextImage{places::kHostNext};
  Label StatusLine{{8, kPictureHeight + 4, kWidth - 16, 16}, "", style::kText};
  Label StatusMore{{8, kPictureHeight + 19, kWidth - 16, 16}, "", style::kText};
  PushButton WithoutLobbyButton{
      {10, kPictureHeight + 40, kWidth - 20, 26}, "Host without the lobby", kResultNone};

  // What a click on each button does, also for tests.
  void NextClicked();
  void BackClicked();
  void WithoutLobbyClicked();
  // A statement is under way.
  bool Contacting() const { return contacting_; }

 protected:
  void Activated() override;
  void DrawBackground(SDL_Surface* surface) override;

 private:
  void Contacted(const LobbyOutcome& outcome);
  void Registered(const LobbyOutcome& outcome);
  void Unreachable(const LobbyOutcome& outcome);
  // Seats the match for the chosen seat count, as hosting needs it.
  int SeatMatch();
  // The band's text (wrapped over its two lines) and the way around the lobby; the band shows
  // while either has something.
  void SetStatus(const std::string& text, bool offerWithoutLobby);

  SetupHost& host_;
  NetworkSetup& network_;
  bool contacting_ = false;
};

}  // namespace vlm
