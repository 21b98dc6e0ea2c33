#include "shell/pages/page_drawing.h"

#include <algorithm>

#include "media/collection.h"
#include "media/dim.h"
#include "platform/text.h"
#include "platform/text_fit.h"
#include "platform/text_wrap.h"
#include "shell/sprites/game_sprites.h"

namespace vlm {

void FillArea(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color) {
  if (x2 < x1 || y2 < y1) return;
  SDL_Rect r{x1, y1, x2 - x1 + 1, y2 - y1 + 1};
  SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, color.r, color.g, color.b));
}

void DrawOutline(SDL_Surface* surface, int x1, int y1, int x2, int y2, SDL_Color color) {
  FillArea(surface, x1, y1, x2, y1, color);
  FillArea(surface, x1, y2, x2, y2, color);
  FillArea(surface, x1, y1, x1, y2, color);
  FillArea(surface, x2, y1, x2, y2, color);
}

void DrawTextFitted(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                    bool bold) {
  TextStyle style = kTextBoard;
  style.bold = bold;
  // A pixel or two spare: bold glyphs reach a little past their advance.
  while (style.px > 9 && x + TextWidth(text, style) > surface->w - 2) --style.px;
  DrawText(surface, x, y, text, color, style);
}

SDL_Rect DrawTextOnShade(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                         const TextStyle& style) {
  if (text.empty()) return {x, y, 0, 0};
  const SDL_Rect box{x - 2, y, TextWidth(text, style) + 4, TextHeight(style)};
  // Twice by half: the board's dimming table stays the one in use.
  DimArea(surface, box);
  DimArea(surface, box);
  DrawTextOutlined(surface, x, y, text, color, style);
  return box;
}

SDL_Rect TextOnShadeArea(int x, int y, std::string_view text, const TextStyle& style) {
  if (text.empty()) return {x, y, 0, 0};
  return {x - 3, y - 2, TextWidth(text, style) + 6, TextHeight(style) + 4};
}

void DrawMessageLines(SDL_Surface* surface, const std::deque<std::string>& lines,
                      MessageArea area) {
  constexpr int kLeft = 150, kRowSkip = 18;
  const int width = surface->w - kFrameInset - kLeft;
  const int shown = std::min<int>(6, static_cast<int>(lines.size()));
  int y = area.top;
  for (int i = 0; i < shown; ++i) {
    for (const std::string& row : WrapText(lines[i], width, kTextBoard)) {
      if (y + TextHeight(kTextBoard) > area.bottom) return;
      DrawTextOnShade(surface, kLeft, y, row, kWhite);
      y += kRowSkip;
    }
  }
}

void DrawFramedMessageLines(SDL_Surface* surface, const std::deque<std::string>& lines) {
  DrawMessageLines(surface, lines, {kFrameInset, kFrameInset + 6 * 18});
}

void DrawNamed(SDL_Surface* surface, const ImageCollection& pictures, std::string_view name, int x,
               int y) {
  ImageCollection::Draw(surface, pictures.Find(name), x, y);
}

void DrawSprites(SDL_Surface* surface, const GameSprites& sprites, double scrollOffset) {
  sprites.engine.Draw(surface, scrollOffset);
}

}  // namespace vlm
