#include "widgets/paint.h"

#include <algorithm>
#include <cstdlib>

#include "widgets/style.h"

namespace vlm::paint {

void Fill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
  SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, color.r, color.g, color.b));
}

void Frame(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
  Bevel(surface, rect, color, color, 1);
}

void Bevel(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color lit, SDL_Color shaded, int width) {
  for (int i = 0; i < width; ++i) {
    const SDL_Rect r{rect.x + i, rect.y + i, rect.w - 2 * i, rect.h - 2 * i};
    if (r.w <= 0 || r.h <= 0) return;
    Fill(surface, {r.x, r.y, r.w, 1}, lit);
    Fill(surface, {r.x, r.y, 1, r.h}, lit);
    Fill(surface, {r.x, r.y + r.h - 1, r.w, 1}, shaded);
    Fill(surface, {r.x + r.w - 1, r.y, 1, r.h}, shaded);
  }
}

void Gradient(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color top, SDL_Color bottom) {
  for (int row = 0; row < rect.h; ++row) {
    auto mix = [&](Uint8 a, Uint8 b) {
      return static_cast<Uint8>(a + (b - a) * row / std::max(1, rect.h - 1));
    };
    Fill(surface, {rect.x, rect.y + row, rect.w, 1},
         {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
  }
}

void Line(SDL_Surface* surface, int x0, int y0, int x1, int y1, int thickness, SDL_Color color) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const int x = x0 + (steps ? (x1 - x0) * i / steps : 0);
    const int y = y0 + (steps ? (y1 - y0) * i / steps : 0);
    Fill(surface, {x - thickness / 2, y - thickness / 2, thickness, thickness}, color);
  }
}

void ShadowedText(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                  const TextStyle& textStyle) {
  DrawText(surface, x + 1, y + 1, text, style::kShadow, textStyle);
  DrawText(surface, x, y, text, color, textStyle);
}

void CentredText(SDL_Surface* surface, const SDL_Rect& rect, std::string_view text, SDL_Color color,
                 const TextStyle& textStyle, bool shadowed) {
  const int x = rect.x + (rect.w - TextWidth(text, textStyle)) / 2;
  const int y = rect.y + (rect.h - TextHeight(textStyle)) / 2;
  if (shadowed) {
    ShadowedText(surface, x, y, text, color, textStyle);
  } else {
    DrawText(surface, x, y, text, color, textStyle);
  }
}

ClipScope::ClipScope(SDL_Surface* surface, const SDL_Rect& rect) : surface_(surface) {
  SDL_GetClipRect(surface_, &saved_);
  SDL_Rect narrowed;
  if (!SDL_IntersectRect(&saved_, &rect, &narrowed)) narrowed = {rect.x, rect.y, 0, 0};
  SDL_SetClipRect(surface_, &narrowed);
}

ClipScope::~ClipScope() {
  SDL_SetClipRect(surface_, &saved_);
}

}  // namespace vlm::paint
