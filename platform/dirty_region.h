// The parts of the 800 x 600 surface a frame must draw and present again: nothing, a few
// rectangles, or the whole surface.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>

namespace vlm {

class DirtyRegion {
 public:
  // More separate rectangles than this are drawn as their bounding box: each one costs a pass
  // over the page, so a handful is the most that pays.
  static constexpr std::size_t kMaxRects = 4;

  // The rectangle, cut to the surface, needs drawing. Rectangles that overlap or touch are merged
  // into their bounding box, so the kept ones never overlap.
  void Add(const SDL_Rect& area);
  // Everything needs drawing.
  void AddAll();
  void Clear() { count_ = 0; }

  bool Empty() const { return count_ == 0; }
  bool Whole() const;
  // The rectangles to draw, not overlapping; the whole surface is one rectangle.
  const SDL_Rect* begin() const { return rects_.data(); }
  const SDL_Rect* end() const { return rects_.data() + count_; }
  std::size_t size() const { return count_; }

 private:
  std::array<SDL_Rect, kMaxRects> rects_{};
  std::size_t count_ = 0;
};

}  // namespace vlm
