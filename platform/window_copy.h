// Copies parts of the game's 800 x 600 RGB565 surface into the window's own picture, in the
// window's pixel format and scaled to its letterbox by nearest pixel, so that a present touches
// only the pixels that changed and never runs SDL's per-pixel format conversion over the rest.
// It keeps the surface as it last copied it: a part is compared with that first, and only the
// pixels that differ are converted and written, because writing the window's 32-bit picture is
// what costs (a whole 800 x 600 one is 1.9 MB, more than the processor's nearest caches hold).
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
  enum class Copying {
    // Only the pixels that differ from the ones last copied there (rows copied untracked since
    // are copied whole): the window's picture must still hold what the copies before left in it.
    Differing,
    // Every pixel, kept for the comparisons after (the picture is new or lost).
    All,
    // Every pixel, not kept: a part drawn again is what changed, and keeping it would cost a
    // second write. Its rows are copied whole by the next comparison.
    Untracked,
  };
  // Copies the part `area` of `source` (800 x 600, RGB565) to the window's picture and returns
  // the rectangle of the window it changed (empty when it changed no window pixel). A part copied
  // alone gives exactly the pixels a copy of the whole surface gives there.
  SDL_Rect Copy(SDL_Surface* source, const SDL_Rect& area, Copying how);

 private:
  // The window rectangle whose pixels take their colour from the surface rectangle `area`.
  SDL_Rect Cover(const SDL_Rect& area) const;
  // One run of `n` surface pixels into the window's format at `to`.
  void ConvertRun(const uint16_t* from, uint8_t* to, int n) const;
  // Scales the window rectangle `cover` from the last copy.
  void Scale(const SDL_Rect& cover);

  SDL_Surface* window_ = nullptr;
  SDL_Rect box_{};
  bool direct_ = false;  // 32 bits a pixel, 8 bits a colour: our own conversion
  bool same_ = false;    // the window is RGB565 itself
  bool scaled_ = false;  // the box is not 800 x 600
  bool xrgb_ = false;    // red at bit 16, blue at bit 0, alpha (if any) on top
  bool xbgr_ = false;    // blue at bit 16, red at bit 0
  bool avx2_ = false;    // the processor converts sixteen pixels at a time
  int rShift_ = 0, gShift_ = 0, bShift_ = 0;
  uint32_t alpha_ = 0;
  std::vector<uint16_t> last_;  // the surface as it was last copied, to compare with
  std::vector<bool> stale_;     // for every row, whether last_ may not hold it
  std::vector<uint32_t> row_;   // one surface row in the window's format, for scaling
  std::vector<int> columns_;    // for every column of the box, the surface column it shows
};

}  // namespace vlm
