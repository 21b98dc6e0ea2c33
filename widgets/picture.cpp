#include "widgets/picture.h"

#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {

void Picture::Draw(SDL_Surface* surface, SDL_Point origin) {
  if (!item_) return;
  if (stretched_) {
    ImageCollection::DrawScaled(surface, *item_, 0, {origin.x, origin.y, Rect().w, Rect().h});
  } else {
    ImageCollection::Draw(surface, *item_, origin.x, origin.y);
  }
}

Label::Label(SDL_Rect rect, std::string text, SDL_Color color)
    : Widget(rect), text_(std::move(text)), color_(color) {}

void Label::Draw(SDL_Surface* surface, SDL_Point origin) {
  DrawText(surface, origin.x, origin.y, text_, color_, style::kDialogText);
}

}  // namespace vlm
