// A pair of arrows that step a value down or up.
#pragma once

#include <functional>

#include "widgets/widget.h"

namespace vlm {

// A horizontal pair of arrows: a press on the left half steps by -1, on the right half by +1.
// The handler gets the step; the arrows keep no position of their own.
class ArrowPair : public Widget {
 public:
  explicit ArrowPair(SDL_Rect rect) : Widget(rect) { SetCursor(Cursor::Hand); }

  void OnStep(std::function<void(int step)> handler) { onStep_ = std::move(handler); }
  void Step(int step) {
    if (onStep_) onStep_(step);
  }

  void Draw(SDL_Surface* surface, SDL_Point origin) override;
  void MouseDown(const MouseInput& in) override;
  void MouseUp(const MouseInput& in) override;
  void MouseMove(const MouseInput& in) override;
  void MouseLeave() override { hoverSide_ = 0; }

 private:
  int SideAt(int x) const { return x < Rect().w / 2 ? -1 : 1; }

  std::function<void(int)> onStep_;
  int pressedSide_ = 0;
  int hoverSide_ = 0;
};

}  // namespace vlm
