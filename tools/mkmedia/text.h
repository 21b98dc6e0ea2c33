// Lettering for the media builder: DejaVu fonts through SDL2_ttf, with dark outlines and an
// optional drop shadow (light from the top left, so shadows fall to the bottom right).
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "tools/mkmedia/art_item.h"
#include "tools/mkmedia/palette.h"

namespace vlm::art {

struct TextStyle {
  const char* font = palette::kFontBody;
  int size = 12;  // points (pixels at 72 dpi)
  SDL_Color colour = palette::kText;
  int outline = 0;  // outline width in pixels, 0 for none
  SDL_Color outline_colour = palette::kOutline;
  bool shadow = false;
};

enum class Align { Left, Centre, Right };

// How far a style's drop shadow falls to the right and down; 0 without a shadow.
int ShadowOffset(const TextStyle& style);
// The left edge of lettering `width` wide that `align` places at x.
int AlignedLeft(int x, int width, Align align);

// TTF must be initialised before the first call; CloseFonts() before TTF_Quit().
void CloseFonts();

// The lettering as an ARGB8888 surface (outline and shadow included), or null for "".
SurfacePtr RenderText(const std::string& text, const TextStyle& style);
int TextWidth(const std::string& text, const TextStyle& style);
int LineHeight(const TextStyle& style);

// Draws `text` with its top at y; x is the left edge, centre or right edge by `align`.
void DrawText(SDL_Surface* dst, const std::string& text, const TextStyle& style, int x, int y,
              Align align = Align::Left);
// The lines of `text` word-wrapped to `width` pixels; a "\n" forces a break and an empty
// paragraph keeps its empty line.
std::vector<std::string> WrapText(const std::string& text, const TextStyle& style, int width);
// Word-wraps `text` into `box` (a "\n" forces a break); returns the y below the last line.
int DrawWrapped(SDL_Surface* dst, const std::string& text, const TextStyle& style, SDL_Rect box,
                int line_gap = 2, Align align = Align::Left);

}  // namespace vlm::art
