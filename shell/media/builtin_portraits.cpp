#include "shell/media/builtin_portraits.h"

namespace vlm {

const char* const kBuiltinPortraitNames[kBuiltinPortraitCount] = {
    "cleric", "dwarf", "wizard", "druid", "monk", "ranger", "knight", "ranger2"};

SDL_Surface* DrawBuiltinPortrait(int index, bool big) {
  if (index < 0 || index >= kBuiltinPortraitCount) return nullptr;
  const int w = big ? kBigPortraitWidth : kSmallPortraitWidth;
  const int h = big ? kBigPortraitHeight : kSmallPortraitHeight;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!s) return nullptr;
  // Placeholder until the painted portraits land: a tone per character.
  const Uint8 tone = static_cast<Uint8>(60 + index * 20);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, tone, tone / 2, 40));
  return s;
}

}  // namespace vlm
