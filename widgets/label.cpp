#include "widgets/label.h"

#include "widgets/style.h"

namespace vlm {

Label::Label(SDL_Rect rect, std::string text, SDL_Color color)
    : Widget(rect), text_(std::move(text)), color_(color) {}

void Label::Draw(SDL_Surface* surface, SDL_Point origin) {
  DrawText(surface, origin.x, origin.y, text_, color_, style::kDialogText);
}

}  // namespace vlm
