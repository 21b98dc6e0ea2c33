#include "widgets/arrow_pair.h"

#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {

void ArrowPair::Draw(SDL_Surface* surface, SDL_Point origin) {
  const int half = Rect().w / 2;
  for (int side : {-1, 1}) {
    const SDL_Rect r{side < 0 ? origin.x : origin.x + half, origin.y,
                     side < 0 ? half : Rect().w - half, Rect().h};
    const bool down = pressedSide_ == side;
    const bool lit = hoverSide_ == side;
    paint::Gradient(surface, r, down ? style::kWoodDark : (lit ? style::kWoodLight : style::kWood),
                    down ? style::kWood : style::kWoodDark);
    paint::Bevel(surface, r, lit ? style::kGoldLight : style::kGold, style::kGoldDark, 1);
    const int cx = r.x + r.w / 2 + (down ? 1 : 0);
    const int cy = r.y + r.h / 2 + (down ? 1 : 0);
    const SDL_Color arrow = lit ? style::kTextHover : style::kText;
    for (int i = 0; i < 5; ++i) {
      const int x = side < 0 ? cx - 2 + i : cx + 2 - i;
      paint::Fill(surface, {x, cy - i, 1, 2 * i + 1}, arrow);
    }
  }
}

void ArrowPair::MouseDown(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT) return;
  pressedSide_ = SideAt(in.x);
  Step(pressedSide_);
}

void ArrowPair::MouseUp(const MouseInput& /*in*/) {
  pressedSide_ = 0;
}

void ArrowPair::MouseMove(const MouseInput& in) {
  hoverSide_ = SideAt(in.x);
}

}  // namespace vlm
