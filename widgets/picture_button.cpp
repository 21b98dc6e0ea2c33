#include "widgets/picture_button.h"

namespace vlm {

void PictureButton::Draw(SDL_Surface* surface, SDL_Point origin) {
  const bool lit = hovered_ && hover_ && (!hoverAllowed_ || hoverAllowed_());
  const MediaItem* shown = lit ? hover_ : plain_;
  if (shown) ImageCollection::Draw(surface, *shown, origin.x, origin.y);
}

void PictureButton::MouseDown(const MouseInput& in) {
  if (in.button == SDL_BUTTON_LEFT && onClick_) onClick_();
}

}  // namespace vlm
