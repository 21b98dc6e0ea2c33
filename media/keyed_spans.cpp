#include "media/keyed_spans.h"

#include <algorithm>
#include <cstring>

#include "media/pixel_rows.h"

namespace vlm {

KeyedSpans KeyedSpans::Find(const SDL_Surface* picture, Uint16 key) {
  KeyedSpans found;
  found.rows_.reserve(static_cast<std::size_t>(picture->h) + 1);
  for (int y = 0; y < picture->h; ++y) {
    found.rows_.push_back(static_cast<uint32_t>(found.spans_.size()));
    const auto* row = PixelRow<const Uint16>(picture, y);
    int x = 0;
    while (x < picture->w) {
      while (x < picture->w && row[x] == key) ++x;
      const int start = x;
      while (x < picture->w && row[x] != key) ++x;
      if (x > start)
        found.spans_.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x)});
    }
  }
  found.rows_.push_back(static_cast<uint32_t>(found.spans_.size()));
  return found;
}

void BlitRows(const SDL_Surface* picture, const SDL_Rect& from, SDL_Surface* dst, int x, int y,
              const KeyedSpans* spans) {
  // The source part inside the picture, as SDL clips it.
  int sx = from.x, sy = from.y, w = from.w, h = from.h;
  if (sx < 0) {
    w += sx;
    x -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    y -= sy;
    sy = 0;
  }
  w = std::min(w, picture->w - sx);
  h = std::min(h, picture->h - sy);
  // Then the destination inside the clip rectangle.
  const SDL_Rect& clip = dst->clip_rect;
  if (x < clip.x) {
    w -= clip.x - x;
    sx += clip.x - x;
    x = clip.x;
  }
  if (y < clip.y) {
    h -= clip.y - y;
    sy += clip.y - y;
    y = clip.y;
  }
  w = std::min(w, clip.x + clip.w - x);
  h = std::min(h, clip.y + clip.h - y);
  if (w <= 0 || h <= 0) return;

  for (int row = 0; row < h; ++row) {
    const auto* in = PixelRow<const Uint16>(picture, sy + row);
    auto* out = PixelRow<Uint16>(dst, y + row) + (x - sx);
    if (!spans) {
      std::memcpy(out + sx, in + sx, static_cast<std::size_t>(w) * sizeof(Uint16));
      continue;
    }
    const int left = sx, right = sx + w;
    for (const KeyedSpans::Span* s = spans->RowBegin(sy + row); s != spans->RowEnd(sy + row); ++s) {
      if (s->end <= left) continue;
      if (s->x >= right) break;
      const int a = std::max<int>(s->x, left), b = std::min<int>(s->end, right);
      std::memcpy(out + a, in + a, static_cast<std::size_t>(b - a) * sizeof(Uint16));
    }
  }
}

}  // namespace vlm
