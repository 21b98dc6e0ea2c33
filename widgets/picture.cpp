#include "widgets/picture.h"

namespace vlm {

void Picture::Draw(SDL_Surface* surface, SDL_Point origin) {
  if (!item_) return;
  if (stretched_) {
    ImageCollection::DrawScaled(surface, *item_, 0, {origin.x, origin.y, Rect().w, Rect().h});
  } else {
    ImageCollection::Draw(surface, *item_, origin.x, origin.y);
  }
}

}  // namespace vlm
