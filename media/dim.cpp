#include "media/dim.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vlm {

void DimArea(SDL_Surface* dst, const SDL_Rect& area, int keep) {
  if (!dst || dst->format->format != SDL_PIXELFORMAT_RGB565) return;
  keep = std::clamp(keep, 0, 256);
  SDL_Rect clip;
  SDL_GetClipRect(dst, &clip);
  SDL_Rect r;
  if (!SDL_IntersectRect(&area, &clip, &r)) return;
  // Five- and six-bit channels scaled through two small tables, rounded to nearest; every pixel
  // value's result is kept in one table for the last `keep`, as the board dims with one value.
  thread_local int tableKeep = -1;
  thread_local std::array<std::uint16_t, 65536> dimmed{};
  if (tableKeep != keep) {
    std::array<std::uint16_t, 32> five{};
    std::array<std::uint16_t, 64> six{};
    for (int v = 0; v < 32; ++v) five[v] = static_cast<std::uint16_t>((v * keep + 128) >> 8);
    for (int v = 0; v < 64; ++v) six[v] = static_cast<std::uint16_t>((v * keep + 128) >> 8);
    for (int p = 0; p < 65536; ++p)
      dimmed[p] = static_cast<std::uint16_t>((five[p >> 11] << 11) | (six[(p >> 5) & 63] << 5) |
                                             five[p & 31]);
    tableKeep = keep;
  }
  if (SDL_MUSTLOCK(dst) && SDL_LockSurface(dst) != 0) return;
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row =
        reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch);
    for (int x = r.x; x < r.x + r.w; ++x) row[x] = dimmed[row[x]];
  }
  if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
}

}  // namespace vlm
