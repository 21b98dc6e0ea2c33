#include "widgets/picture_button.h"

namespace vlm {

void PictureButton::Draw(SDL_Surface* surface, SDL_Point origin) {
  const bool lit = hovered_ && hover_ && (!hoverAllowed_ || hoverAllowed_());
  const MediaItem* shown = lit ? hover_ : plain_;
  if (shown) ImageCollection::Draw(surface, *shown, origin.x, origin.y);
}

void PictureButton::MouseDown(const MouseInput& in) {
  if (in.button == SDL_BUTTON_LEFT) pressed_ = true;
}

void PictureButton::MouseUp(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT || !pressed_) return;
  pressed_ = false;
  const bool inside = in.x >= 0 && in.y >= 0 && in.x < Rect().w && in.y < Rect().h;
  if (inside && onClick_) onClick_();
}

void PictureButton::MouseMove(const MouseInput& in) {
  hovered_ = in.x >= 0 && in.y >= 0 && in.x < Rect().w && in.y < Rect().h;
}

}  // namespace vlm
