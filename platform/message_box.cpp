#include "platform/message_box.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/loop.h"
#include "platform/text.h"
#include "platform/text_wrap.h"

namespace vlm {

namespace {

constexpr TextStyle kBodyText{13, false, Face::Sans};
constexpr TextStyle kTitleText{13, true, Face::Serif};
constexpr TextStyle kButtonText{11, true, Face::Sans};
constexpr int kMinTextWidth = 220;
constexpr int kMaxTextWidth = 520;
constexpr int kPad = 18;
constexpr int kTitleBar = 24;
constexpr int kButtonW = 75, kButtonH = 25;

constexpr SDL_Color kParchment{236, 222, 184, 255};
constexpr SDL_Color kParchmentShade{214, 195, 150, 255};
constexpr SDL_Color kInk{58, 38, 18, 255};
constexpr SDL_Color kGold{201, 160, 62, 255};
constexpr SDL_Color kGoldLight{246, 214, 122, 255};
constexpr SDL_Color kDarkWood{74, 46, 22, 255};
constexpr SDL_Color kShadow{20, 14, 8, 255};
constexpr SDL_Color kButton{222, 196, 136, 255};
constexpr SDL_Color kButtonHover{250, 222, 140, 255};
constexpr SDL_Color kButtonPressed{190, 150, 80, 255};

void Fill(SDL_Surface* s, SDL_Rect r, SDL_Color c) {
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.r, c.g, c.b));
}

void Frame(SDL_Surface* s, SDL_Rect r, int width, SDL_Color c) {
  Fill(s, {r.x, r.y, r.w, width}, c);
  Fill(s, {r.x, r.y + r.h - width, r.w, width}, c);
  Fill(s, {r.x, r.y, width, r.h}, c);
  Fill(s, {r.x + r.w - width, r.y, width, r.h}, c);
}

SDL_Rect Inset(SDL_Rect r, int by) {
  return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

}  // namespace

MessageBoxOverlay::MessageBoxOverlay(std::string text) : text_(std::move(text)) {
  Layout();
}

void MessageBoxOverlay::Layout() {
  lines_ = WrapText(text_, kMaxTextWidth, kBodyText);
  const int lineSkip = std::max(1, TextLineSkip(kBodyText));
  // A text too long for the surface is cut so that the OK button stays on it.
  const int chrome = kTitleBar + 3 * kPad + kButtonH;
  const size_t maxLines = static_cast<size_t>(std::max(1, (kSurfaceHeight - chrome) / lineSkip));
  if (lines_.size() > maxLines) {
    lines_.resize(maxLines);
    lines_.back() += " ...";
  }
  int textW = kMinTextWidth;
  for (const std::string& line : lines_) textW = std::max(textW, TextWidth(line, kBodyText));
  const int w = textW + 2 * kPad;
  const int h =
      kTitleBar + kPad + static_cast<int>(lines_.size()) * lineSkip + kPad + kButtonH + kPad;
  panel_ = {(kSurfaceWidth - w) / 2, std::max(0, (kSurfaceHeight - h) / 2), w, h};
  ok_ = {panel_.x + (w - kButtonW) / 2, panel_.y + h - kPad - kButtonH, kButtonW, kButtonH};
}

bool MessageBoxOverlay::OverOk(int x, int y) const {
  const SDL_Point p{x, y};
  return SDL_PointInRect(&p, &ok_);
}

void MessageBoxOverlay::Draw(SDL_Surface* surface) {
  Fill(surface, {panel_.x + 5, panel_.y + 5, panel_.w, panel_.h}, kShadow);
  Fill(surface, panel_, kParchment);
  // The button sits on a darker footer under a thin gold rule.
  const int footerY = ok_.y - kPad / 2;
  Fill(surface, {panel_.x + 4, footerY, panel_.w - 8, panel_.y + panel_.h - 4 - footerY},
       kParchmentShade);
  Fill(surface, {panel_.x + 4, footerY, panel_.w - 8, 1}, kGold);
  Frame(surface, panel_, 1, kDarkWood);
  Frame(surface, Inset(panel_, 1), 2, kGold);
  Frame(surface, Inset(panel_, 3), 1, kGoldLight);

  const SDL_Rect bar{panel_.x + 4, panel_.y + 4, panel_.w - 8, kTitleBar - 4};
  Fill(surface, bar, kDarkWood);
  Fill(surface, {bar.x, bar.y + bar.h - 1, bar.w, 1}, kGold);
  DrawText(surface, bar.x + 8, bar.y + (bar.h - TextHeight(kTitleText)) / 2, "Velmora", kGoldLight,
           kTitleText);

  int y = panel_.y + kTitleBar + kPad;
  for (const std::string& line : lines_) {
    DrawText(surface, panel_.x + kPad, y, line, kInk, kBodyText);
    y += TextLineSkip(kBodyText);
  }

  const SDL_Color face = pressed_ && hover_ ? kButtonPressed : hover_ ? kButtonHover : kButton;
  Fill(surface, ok_, face);
  Frame(surface, ok_, 1, kDarkWood);
  Frame(surface, Inset(ok_, 1), 1, hover_ ? kGoldLight : kGold);
  const int tw = TextWidth("OK", kButtonText);
  DrawText(surface, ok_.x + (ok_.w - tw) / 2, ok_.y + (ok_.h - TextHeight(kButtonText)) / 2, "OK",
           kInk, kButtonText);
}

void MessageBoxOverlay::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      hover_ = OverOk(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      hover_ = OverOk(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT && hover_) pressed_ = true;
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (pressed_ && OverOk(event.button.x, event.button.y)) Close(kResultOk);
      pressed_ = false;
      break;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
        case SDLK_SPACE:
          Close(kResultOk);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

Cursor MessageBoxOverlay::CursorAt(int x, int y) const {
  return OverOk(x, y) ? Cursor::Hand : Cursor::Arrow;
}

void ShowMessage(Loop& loop, const std::string& text) {
  MessageBoxOverlay box(text);
  loop.RunModal(box);
}

}  // namespace vlm
