// Texts made to fit their place, and texts that read on any background.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/text.h"

namespace vlm {

// A text as it is to be drawn in its place.
struct FittedText {
  std::string text;
  TextStyle style;
};

// Fits `text` into maxWidth pixels: as given when it fits, else one size smaller, else cut at a
// character boundary and ended with an ellipsis at the smaller size.
FittedText FitText(std::string_view text, int maxWidth, const TextStyle& style = kTextBoard);

// DrawText with a one-pixel outline of `outline` around every glyph, so the text reads on light
// and dark pictures alike.
void DrawTextOutlined(SDL_Surface* surface, int x, int y, std::string_view text, SDL_Color color,
                      const TextStyle& style = kTextBoard,
                      SDL_Color outline = SDL_Color{16, 12, 24, 255});

// FitText, then drawn with its right end at `right` instead of its left at x.
void DrawTextRightAligned(SDL_Surface* surface, int right, int y, std::string_view text,
                          int maxWidth, SDL_Color color, const TextStyle& style = kTextBoard);

}  // namespace vlm
