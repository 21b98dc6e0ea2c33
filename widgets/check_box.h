// The flat check box drawn over a dialog picture.
#pragma once

#include <functional>
#include <string>

#include "widgets/widget.h"

namespace vlm {

// The flat check box: transparent over the dialog's picture, a white caption and a red hook as
// its mark. A left-button press flips the mark, plays the click sample when its own click-sound
// flag is on, then runs the click handler. Not reachable with Tab.
class FlatCheckBox : public Widget {
 public:
  FlatCheckBox(SDL_Rect rect, std::string caption);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  bool ClickSound() const { return clickSound_; }
  void SetClickSound(bool on) { clickSound_ = on; }
  const std::string& Caption() const { return caption_; }
  std::string ReportedText() const override { return caption_; }
  std::optional<bool> ReportedCheck() const override { return checked_; }

  // The sample player (the sound library's KLIK) and the click handler.
  void SetKlikPlayer(std::function<void()> play) { playKlik_ = std::move(play); }
  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

  // What a left-button press does.
  void Press();

  bool Focusable() const override { return false; }
  int DrawWidth() const override;
  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;

 private:
  std::string caption_;
  bool checked_ = false;
  bool clickSound_ = true;
  std::function<void()> playKlik_;
  std::function<void()> onClick_;
};

}  // namespace vlm
