#include "widgets/scroll_bar.h"

#include <algorithm>

#include "widgets/paint.h"
#include "widgets/style.h"

namespace vlm {
namespace {

void Arrow(SDL_Surface* surface, const SDL_Rect& r, bool up) {
  paint::Fill(surface, r, style::kStone);
  paint::Bevel(surface, r, style::kStoneLight, style::kStoneDark, 1);
  const int cx = r.x + r.w / 2;
  const int cy = r.y + r.h / 2;
  for (int i = 0; i < 4; ++i) {
    const int y = up ? cy - 2 + i : cy + 1 - i;
    paint::Fill(surface, {cx - i, y, 2 * i + 1, 1}, style::kGoldLight);
  }
}

}  // namespace

void ScrollBar::Layout(SDL_Rect area, int rows, int visible, int top) {
  area_ = area;
  rows_ = rows;
  visible_ = std::max(1, visible);
  top_ = top;
}

SDL_Rect ScrollBar::Thumb() const {
  const int track = area_.h - 2 * kWidth;
  const int size = std::max(8, track * visible_ / std::max(rows_, 1));
  const int room = track - size;
  const int y = MaxTop() ? room * top_ / MaxTop() : 0;
  return {area_.x, area_.y + kWidth + y, area_.w, size};
}

ScrollBar::Hit ScrollBar::Press(int x, int y) {
  if (x < area_.x || x >= area_.x + area_.w || y < area_.y || y >= area_.y + area_.h) return {};
  int top = top_;
  const SDL_Rect thumb = Thumb();
  if (y < area_.y + kWidth) {
    top -= 1;
  } else if (y >= area_.y + area_.h - kWidth) {
    top += 1;
  } else if (y < thumb.y) {
    top -= visible_;
  } else if (y >= thumb.y + thumb.h) {
    top += visible_;
  } else {
    dragging_ = true;
    grabY_ = y;
    grabTop_ = top_;
  }
  return {true, std::clamp(top, 0, MaxTop())};
}

ScrollBar::Hit ScrollBar::Drag(int y) {
  if (!dragging_) return {};
  const int room = area_.h - 2 * kWidth - Thumb().h;
  if (room <= 0) return {true, top_};
  const int top = grabTop_ + (y - grabY_) * MaxTop() / room;
  return {true, std::clamp(top, 0, MaxTop())};
}

void ScrollBar::Draw(SDL_Surface* surface, SDL_Point origin) const {
  const SDL_Rect r{origin.x + area_.x, origin.y + area_.y, area_.w, area_.h};
  paint::Fill(surface, r, style::kStoneDark);
  Arrow(surface, {r.x, r.y, r.w, kWidth}, true);
  Arrow(surface, {r.x, r.y + r.h - kWidth, r.w, kWidth}, false);
  SDL_Rect thumb = Thumb();
  thumb.x += origin.x;
  thumb.y += origin.y;
  paint::Fill(surface, thumb, style::kGold);
  paint::Bevel(surface, thumb, style::kGoldLight, style::kGoldDark, 1);
}

}  // namespace vlm
