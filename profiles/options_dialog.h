// The options dialog: full screen, sound, hover tips, endless scrolling and the computer's level.
#pragma once

#include "widgets/check_box.h"
#include "widgets/dialog.h"
#include "widgets/picture.h"
#include "widgets/push_button.h"

namespace vlm {

class SetupHost;
enum class SettingKey;

// The options dialog: five settings switched at the click and written to "VLM.ini" at once.
class OptionsDialog : public Dialog {
 public:
  explicit OptionsDialog(SetupHost& host);

  Picture Backdrop{{0, 0, 240, 240}};
  FlatCheckBox FullScreenBox{{16, 24, 97, 19}, "Full Screen"};
  FlatCheckBox SoundBox{{16, 64, 97, 19}, "Sound"};
  FlatCheckBox TooltipsBox{{16, 104, 97, 19}, "Show ToolTips"};
  FlatCheckBox EndlessScrollBox{{16, 144, 129, 19}, "Infinite screen scroll"};
  // The computer opponent of single-player duels plays as the Expert from its next move on.
  FlatCheckBox ExpertBox{{16, 184, 129, 19}, "Expert computer"};
  PushButton OkButton{{80, 212, 75, 25}, "OK", kResultOk};

 protected:
  void Activated() override;

 private:
  void FullScreenBoxClicked();
  void SoundBoxClicked();
  // Flips one setting and writes it; false (after the message) when the write failed.
  bool FlipAndWrite(bool& setting, SettingKey key);
  bool Write(SettingKey key, bool value);
  void SetClickSounds(bool on);

  SetupHost& host_;
};

}  // namespace vlm
