// The hot-seat selection: two to four profiles seated at one machine.
#pragma once

#include <string>

#include "widgets/dialog.h"
#include "widgets/list_box.h"
#include "widgets/picture.h"
#include "widgets/push_button.h"

namespace vlm {

class SetupHost;

// The hot-seat selection: every profile not yet seated in the sorted left list, the seated
// players in seat order in the right list. Two to four seated can start.
// Results: kResultOk after the start action, kResultCancel after "<< Back", kResultNewPlayer.
class HotSeatDialog : public Dialog {
 public:
  explicit HotSeatDialog(SetupHost& host);

  // Whether the start action is allowed (the hidden start button's enabled state).
  bool StartEnabled() const { return startEnabled_; }

  Picture Backdrop{{0, 0, 360, 260}};
  ListBox FreeList{{8, 32, 144, 177}, ListBox::Selection::Extended, true};
  PushButton IncludeButton{{160, 32, 24, 24}, ">", 0};
  PushButton ExcludeButton{{160, 96, 24, 24}, "<", 0};
  ListBox SeatedList{{192, 32, 144, 177}, ListBox::Selection::Extended, false};
  PushButton BackButton{{16, 219, 75, 25}, "<< Back", 0};
  PushButton NewPlayerButton{{136, 219, 75, 25}, "New player", 0};
  PushButton NextButton{{260, 219, 75, 25}, "Next >>", 0};
  DialogTimer CaptionTimer{500, [this] { return CaptionTimerFired(); }};
  DialogTimer BackdropTimer{
      20, [this] { return BackdropTimerFired(); },
      [this] { return FreeList.EmptyPaintDue() || SeatedList.EmptyPaintDue(); }};

 protected:
  void Activated() override;
  void Closing() override;

 private:
  void IncludeClicked();
  void ExcludeClicked();
  // Moves the selected rows of `from`, last to first, onto `to`; then `from` takes the focus
  // and selects at its old first selected row.
  void MoveSelected(ListBox& from, ListBox& to);
  void UpdateStart();
  // Steps the animated "Next" caption; true when it changed.
  bool CaptionTimerFired();
  // Paints the dragon on the lists while they are empty; true when it did.
  bool BackdropTimerFired();
  void DrawList(ListBox& list, SDL_Surface* canvas, bool fromTopRow);
  void StartClicked();
  void BackClicked();

  SetupHost& host_;
  bool startEnabled_ = false;
  int nextArrows_ = 0;  // how many ">" the animated "Next" caption shows at its next step (0-3)
};

}  // namespace vlm
