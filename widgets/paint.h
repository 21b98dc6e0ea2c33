// Drawing helpers of the widgets: fills, frames, bevels, lines and shadowed text.
#pragma once

#include <SDL.h>

#include <string_view>

#include "platform/text.h"

// Small drawing helpers shared by the widgets. All clip to the surface's clip rectangle.
namespace vlm::paint {

void Fill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
// A one-pixel outline just inside `rect`.
void Frame(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
// A raised (lit top-left, shaded bottom-right) or sunken bevel of `width` pixels inside `rect`.
void Bevel(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color lit, SDL_Color shaded, int width);
// Top-to-bottom blend from `top` to `bottom`.
void Gradient(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color top, SDL_Color bottom);
// A line `thickness` pixels wide, drawn as squares along it.
void Line(SDL_Surface* surface, int x0, int y0, int x1, int y1, int thickness, SDL_Color color);
// Text centred in `rect`, with a dark one-pixel shadow when `shadowed`.
void CentredText(SDL_Surface* surface, const SDL_Rect& rect, std::string_view text, SDL_Color color,
                 const TextStyle& style, bool shadowed);
// Text with a dark shadow one pixel down and right, readable over any picture.
void ShadowedText(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                  const TextStyle& style);

// Narrows the surface's clip rectangle to `rect` for the life of the object.
class ClipScope {
 public:
  ClipScope(SDL_Surface* surface, const SDL_Rect& rect);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  SDL_Surface* surface_;
  SDL_Rect saved_;
};

}  // namespace vlm::paint
