#include "platform/dirty_region.h"

#include "platform/display.h"

namespace vlm {

namespace {

constexpr SDL_Rect kWholeSurface{0, 0, kSurfaceWidth, kSurfaceHeight};

// Whether the two share a pixel or an edge (then one pass draws both).
bool MeetOrTouch(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

void DirtyRegion::Add(const SDL_Rect& area) {
  SDL_Rect merged;
  if (!SDL_IntersectRect(&area, &kWholeSurface, &merged)) return;
  // Whatever the new rectangle meets is taken into it, until it meets nothing more.
  for (std::size_t i = 0; i < count_;) {
    if (MeetOrTouch(rects_[i], merged)) {
      SDL_UnionRect(&rects_[i], &merged, &merged);
      rects_[i] = rects_[--count_];
      i = 0;
    } else {
      ++i;
    }
  }
  if (count_ == kMaxRects) {
    for (std::size_t i = 0; i < count_; ++i) SDL_UnionRect(&rects_[i], &merged, &merged);
    count_ = 0;
  }
  rects_[count_++] = merged;
}

void DirtyRegion::AddAll() {
  rects_[0] = kWholeSurface;
  count_ = 1;
}

bool DirtyRegion::Whole() const {
  return count_ == 1 && SDL_RectEquals(&rects_[0], &kWholeSurface);
}

}  // namespace vlm
