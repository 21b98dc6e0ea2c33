// The drawn push button that closes its dialog with its result.
#pragma once

#include <functional>
#include <string>

#include "platform/text.h"
#include "widgets/widget.h"

namespace vlm {

// The drawn push button: its caption on a wooden plate with a gold rim, a hand cursor, a
// highlight while the mouse is over it. A left click (press and release on it), or Space or
// Return while it has the focus, runs its click handler and then closes its dialog with the
// button's result, unless the handler returns false to withhold the result, or the result is
// kResultNone (a button that never closes its dialog).
class PushButton : public Widget {
 public:
  using Handler = std::function<bool()>;

  PushButton(SDL_Rect rect, std::string caption, int result = 0);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  std::string ReportedText() const override { return caption_; }
  int ModalResult() const { return result_; }
  void SetModalResult(int result) { result_ = result; }
  void SetCaptionColor(SDL_Color color) { captionColor_ = color; }
  void OnClick(Handler handler) { onClick_ = std::move(handler); }

  // What a click does, also for scripts and tests.
  void Click();

  bool Hovered() const { return hovered_; }
  // The caption's lettering: the dialog text, a size or two smaller when the caption would not
  // fit inside the button's rim ("Delete player" on a 75-pixel button).
  TextStyle CaptionStyle() const;

  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;
  void MouseUp(const MouseInput& in) override;
  void MouseMove(const MouseInput& in) override;
  void MouseLeave() override;
  bool KeyDown(SDL_Keycode key, uint16_t mod) override;

 private:
  bool Inside(const MouseInput& in) const {
    return in.x >= 0 && in.y >= 0 && in.x < Rect().w && in.y < Rect().h;
  }

  std::string caption_;
  int result_;
  SDL_Color captionColor_;
  Handler onClick_;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace vlm
