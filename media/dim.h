// Even darkening of a part of the game's RGB565 surface: the shade over cards that cannot be
// played, which keeps their small print readable where a screen of dots would break it up.
#pragma once

#include <SDL.h>

namespace vlm {

// How much of each colour a dimmed pixel keeps, in 256ths.
inline constexpr int kDimKeep = 128;

// Scales every pixel of `area` (clipped to the surface's clip rectangle) to `keep`/256 of its
// red, green and blue. Works on 16-bit RGB565 surfaces; any other format is left alone.
void DimArea(SDL_Surface* dst, const SDL_Rect& area, int keep = kDimKeep);

}  // namespace vlm
