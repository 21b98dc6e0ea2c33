// Copies parts of the game's 800 x 600 RGB565 surface into the window's own picture, in the
// window's pixel format and scaled to its letterbox by nearest pixel, so that a present touches
// only the pixels that changed and never runs SDL's per-pixel format conversion over the rest.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vlm {

class WindowCopy {
 public:
  // Prepares copies into `window` (the window's picture) with the 800 x 600 picture landing on
  // `box`. Must be called again whenever the window's picture or its size changes.
  void Prepare(SDL_Surface* window, const SDL_Rect& box);
  // Copies the part `area` of `source` (800 x 600, RGB565) to the window's picture and returns
  // the rectangle of the window it covered (empty when it covers no window pixel). A part copied
  // alone gives exactly the pixels a copy of the whole surface gives there.
  SDL_Rect Copy(SDL_Surface* source, const SDL_Rect& area);

 private:
  // The window rectangle whose pixels take their colour from the surface rectangle `area`.
  SDL_Rect Cover(const SDL_Rect& area) const;
  void ConvertRows(const SDL_Surface* source, const SDL_Rect& area, uint8_t* to, int toPitch) const;

  SDL_Surface* window_ = nullptr;
  SDL_Rect box_{};
  bool direct_ = false;  // 32 bits a pixel, 8 bits a colour: our own conversion
  bool same_ = false;    // the window is RGB565 itself
  bool scaled_ = false;  // the box is not 800 x 600
  int rShift_ = 0, gShift_ = 0, bShift_ = 0;
  uint32_t alpha_ = 0;
  std::vector<uint32_t> shadow_;  // the surface in the window's format, for scaling
  std::vector<int> columns_;      // for every column of the box, the surface column it shows
};

}  // namespace vlm
