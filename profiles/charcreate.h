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
class TFCharCreate : public Dialog {
 public:
  static constexpr int kMaxNameLength = 30;

  explicit TFCharCreate(SetupHost& host);

  int PortraitIndex() const { return portrait_; }

  Picture Image2{{0, 0, 240, 240}};
  LineEdit EName{{24, 68, 185, 21}, "Player", kMaxNameLength};
  Picture IPL{{96, 104, 50, 50}};
  ArrowPair UpDown1{{64, 160, 113, 17}};
  PushButton BCancel{{16, 192, 75, 25}, "Cancel", kResultCancel};
  PushButton BCreate{{144, 192, 75, 25}, "Create", kResultOk};

 protected:
  void FormActivate() override;

 private:
  void UpDown1ChangingEx(int step);
  bool BCreateClick();
  bool BCancelClick();
  void ShowPortrait();

  SetupHost& host_;
  int portrait_ = 0;
};

}  // namespace vlm
