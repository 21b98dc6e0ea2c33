// The visible runs of a colour-keyed picture, found once when the picture is made, so that
// drawing it copies whole runs instead of testing every pixel against the key.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vlm {

class KeyedSpans {
 public:
  struct Span {
    uint16_t x;    // first visible pixel of the run
    uint16_t end;  // one past its last pixel
  };

  // The runs of `picture` (RGB565) whose pixels are not `key`, row by row.
  static KeyedSpans Find(const SDL_Surface* picture, Uint16 key);

  bool Empty() const { return rows_.empty(); }
  // The runs of picture row y, left to right.
  const Span* RowBegin(int y) const { return spans_.data() + rows_[y]; }
  const Span* RowEnd(int y) const { return spans_.data() + rows_[y + 1]; }

 private:
  std::vector<Span> spans_;
  std::vector<uint32_t> rows_;  // row y's runs are spans_[rows_[y] .. rows_[y + 1])
};

// Copies the part `from` of `picture` (RGB565) to `dst` (RGB565) at (x, y), clipped by `dst`'s
// clip rectangle exactly as SDL_BlitSurface clips; with `spans` only their runs are copied (the
// keyed pixels are left alone), otherwise every pixel row is copied whole.
void BlitRows(const SDL_Surface* picture, const SDL_Rect& from, SDL_Surface* dst, int x, int y,
              const KeyedSpans* spans);

}  // namespace vlm
