// Direct access to a surface's pixels, one row at a time, in the pixel type of its format
// (Uint16 for RGB565, Uint32 for the 32-bit formats, Uint8 for packed 24-bit bytes).
#pragma once

#include <SDL.h>

namespace vlm {

template <class Pixel>
Pixel* PixelRow(const SDL_Surface* s, int y) {
  return reinterpret_cast<Pixel*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

}  // namespace vlm
