#include "shell/pages/page_drawing.h"

#include <algorithm>

#include "media/collection.h"
#include "platform/text.h"
#include "platform/text_fit.h"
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

void DrawMessageLines(SDL_Surface* surface, const std::deque<std::string>& lines) {
  const int shown = std::min<int>(6, static_cast<int>(lines.size()));
  // Outlined: the lines run over the sky, the overlays and the "Click to continue" ribbon.
  for (int i = 0; i < shown; ++i) DrawTextOutlined(surface, 150, 18 * i, lines[i], kWhite);
}

void DrawNamed(SDL_Surface* surface, const ImageCollection& pictures, std::string_view name, int x,
               int y) {
  ImageCollection::Draw(surface, pictures.Find(name), x, y);
}

void DrawSprites(SDL_Surface* surface, const GameSprites& sprites, double scrollOffset) {
  sprites.engine.Draw(surface, scrollOffset);
}

void MoveSprites(GameSprites& sprites, int lagCount) {
  sprites.engine.Move(lagCount);
  sprites.engine.Dead();
}

}  // namespace vlm
