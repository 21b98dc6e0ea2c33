#include "widgets/check_box.h"

#include <algorithm>

#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {
namespace {
constexpr int kBox = 13;
}

FlatCheckBox::FlatCheckBox(SDL_Rect rect, std::string caption)
    : Widget(rect), caption_(std::move(caption)) {
  SetCursor(Cursor::Hand);
}

int FlatCheckBox::DrawWidth() const {
  return std::max(Rect().w, 1 + kBox + 5 + TextWidth(caption_, style::kDialogText) + 2);
}

void FlatCheckBox::Press() {
  checked_ = !checked_;
  if (clickSound_ && playKlik_) playKlik_();
  if (onClick_) onClick_();
}

void FlatCheckBox::MouseDown(const MouseInput& in) {
  if (in.button == SDL_BUTTON_LEFT) Press();
}

void FlatCheckBox::Draw(SDL_Surface* surface, SDL_Point origin) {
  const int top = origin.y + (Rect().h - kBox) / 2;
  const SDL_Rect box{origin.x + 1, top, kBox, kBox};
  // A hollow frame: the picture shows through.
  paint::Frame(surface, {box.x + 1, box.y + 1, box.w, box.h}, style::kShadow);
  paint::Frame(surface, box, style::kWhite);
  if (checked_) {
    // The hook: a short stroke down-right, then a long one up-right.
    paint::Line(surface, box.x + 3, box.y + 7, box.x + 6, box.y + 10, 2, style::kHook);
    paint::Line(surface, box.x + 6, box.y + 10, box.x + 12, box.y + 1, 2, style::kHook);
  }
  const int textY = origin.y + (Rect().h - TextHeight(style::kDialogText)) / 2;
  paint::ShadowedText(surface, box.x + kBox + 5, textY, caption_, style::kWhite,
                      style::kDialogText);
}

}  // namespace vlm
