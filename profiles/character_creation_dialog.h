// The character creation dialog: a new profile's name and portrait.
#pragma once

#include "widgets/arrow_pair.h"
#include "widgets/dialog.h"
#include "widgets/line_edit.h"
#include "widgets/picture.h"
#include "widgets/push_button.h"

namespace vlm {

class SetupHost;

// The character creation dialog: a name (at most 30 characters) and a portrait chosen with the
// arrows; "Create" appends the profile to the roster.
class CharacterCreationDialog : public Dialog {
 public:
  static constexpr int kMaxNameLength = 30;

  explicit CharacterCreationDialog(SetupHost& host);

  int PortraitIndex() const { return portrait_; }

  Picture Backdrop{{0, 0, 240, 240}};
  LineEdit NameEdit{{24, 68, 185, 21}, "Player", kMaxNameLength};
  Picture PortraitShown{{96, 104, 50, 50}};
  ArrowPair PortraitArrows{{64, 160, 113, 17}};
  PushButton CancelButton{{16, 192, 75, 25}, "Cancel", kResultCancel};
  PushButton CreateButton{{144, 192, 75, 25}, "Create", kResultOk};

 protected:
  void Activated() override;

 private:
  void PortraitArrowsStep(int step);
  bool CreateClicked();
  bool CancelClicked();
  void ShowPortrait();

  SetupHost& host_;
  int portrait_ = 0;
};

}  // namespace vlm
