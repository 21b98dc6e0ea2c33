#include "media/builtin_portraits.h"

#include "media/portrait_looks.h"

namespace vlm {

SDL_Surface* DrawBuiltinPortrait(int index, bool big) {
  if (index < 0 || index >= kBuiltinPortraitCount) return nullptr;
  return paint::PaintPortrait(kPortraitLooks[static_cast<std::size_t>(index)].look, big);
}

}  // namespace vlm
