// The player list: the profile a human plays with.
#pragma once

#include "widgets/dialog.h"
#include "widgets/list_box.h"
#include "widgets/picture.h"
#include "widgets/push_button.h"

namespace vlm {

class SetupHost;

// The player list: one human picks the profile to play with, for a single-player duel against
// the computer or as the local player of a network game (told apart by the match's GameMode).
// Results: kResultOk after "Next >>", kResultCancel after "<< Back", kResultNewPlayer.
class PlayerListDialog : public Dialog {
 public:
  static constexpr const char* kSelectPlayer = "Please select a player";

  explicit PlayerListDialog(SetupHost& host);

  Picture Backdrop{{0, 0, 240, 240}, true};
  ListBox PlayerList{{16, 48, 97, 137}, ListBox::Selection::Single, false};
  Picture PortraitShown{{156, 128, 50, 50}};
  PushButton NewPlayerButton{{144, 48, 75, 25}, "New player", 0};
  PushButton DeleteButton{{144, 88, 75, 25}, "Delete player", 0};
  PushButton BackButton{{16, 192, 75, 25}, "<< Back", 0};
  PushButton NextButton{{144, 192, 75, 25}, "Next >>", 0};
  DialogTimer BackdropTimer{20, [this] { return BackdropTimerFired(); },
                            [this] { return PlayerList.EmptyPaintDue(); }};

 protected:
  void Activated() override;
  void Closing() override;

 private:
  void RefreshPortrait();
  void LBPlayersDrawItem(SDL_Surface* canvas);
  // Paints the dragon on the list while it is empty; true when it did.
  bool BackdropTimerFired();
  bool DeleteClicked();
  bool BackClicked();
  bool NextClicked();
  void SeatLocalPlayer(const std::string& name, int portrait);
  bool Network() const;

  SetupHost& host_;
};

}  // namespace vlm
