#include "widgets/push_button.h"

#include "widgets/dialog.h"
#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {
namespace {
// The rim (2 px) and the plate's bevel (1 px) on each side, and a pixel of air beside the text.
constexpr int kCaptionMargin = 4;
constexpr int kSmallestCaptionPx = 8;
}  // namespace

PushButton::PushButton(SDL_Rect rect, std::string caption, int result)
    : Widget(rect), caption_(std::move(caption)), result_(result), captionColor_(style::kText) {
  SetCursor(Cursor::Hand);
  SetTabStop(true);
}

void PushButton::Click() {
  if (!Enabled()) return;
  const bool keep = onClick_ ? onClick_() : true;
  if (keep && result_ != kResultNone && Owner()) Owner()->EndModal(result_);
}

TextStyle PushButton::CaptionStyle() const {
  TextStyle caption = style::kDialogText;
  const int room = Rect().w - 2 * kCaptionMargin;
  while (caption.px > kSmallestCaptionPx && TextWidth(caption_, caption) > room) --caption.px;
  return caption;
}

void PushButton::Draw(SDL_Surface* surface, SDL_Point origin) {
  const SDL_Rect r{origin.x, origin.y, Rect().w, Rect().h};
  const bool lit = hovered_ && Enabled();
  const bool down = pressed_ && hovered_;
  paint::Fill(surface, r, style::kShadow);
  const SDL_Rect rim{r.x, r.y, r.w, r.h};
  paint::Bevel(surface, rim, lit ? style::kGoldLight : style::kGold, style::kGoldDark, 1);
  const SDL_Rect plate{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
  if (down) {
    paint::Gradient(surface, plate, style::kWoodDark, style::kWood);
  } else if (lit) {
    paint::Gradient(surface, plate, style::kWoodLight, style::kWood);
  } else {
    paint::Gradient(surface, plate, style::kWood, style::kWoodDark);
  }
  paint::Bevel(surface, plate, down ? style::kWoodDark : style::kWoodLight,
               down ? style::kWoodLight : style::kShadow, 1);
  if (Focused() && Enabled()) {
    paint::Frame(surface, {plate.x + 2, plate.y + 2, plate.w - 4, plate.h - 4},
                 {180, 140, 70, 255});
  }
  SDL_Color text = captionColor_;
  if (!Enabled())
    text = style::kTextDisabled;
  else if (lit)
    text = style::kTextHover;
  SDL_Rect textArea = plate;
  if (down) {
    textArea.x += 1;
    textArea.y += 1;
  }
  paint::CentredText(surface, textArea, caption_, text, CaptionStyle(), true);
}

void PushButton::MouseDown(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT) return;
  pressed_ = true;
  hovered_ = true;
}

void PushButton::MouseUp(const MouseInput& in) {
  if (in.button != SDL_BUTTON_LEFT || !pressed_) return;
  pressed_ = false;
  if (Inside(in)) Click();
}

void PushButton::MouseMove(const MouseInput& in) {
  hovered_ = Inside(in);
}

void PushButton::MouseLeave() {
  hovered_ = false;
}

bool PushButton::KeyDown(SDL_Keycode key, uint16_t /*mod*/) {
  if (key != SDLK_SPACE && key != SDLK_RETURN && key != SDLK_KP_ENTER) return false;
  Click();
  return true;
}

}  // namespace vlm
