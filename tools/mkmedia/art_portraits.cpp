#include "tools/mkmedia/art_portraits.h"

#include <stdexcept>
#include <string>

#include "media/builtin_portraits.h"
#include "media/portrait_looks.h"
#include "media/portrait_painter.h"

namespace vlm::art {

namespace {

ArtItem Item(std::string name, SDL_Surface* picture) {
  if (!picture) throw std::runtime_error("Cannot paint portrait " + name);
  return MakeItem(std::move(name), SurfacePtr(picture), false);
}

}  // namespace

ArtList DrawPortraitItems(bool big) {
  ArtList items;
  for (int i = 0; i < kBuiltinPortraitCount; ++i)
    items.push_back(Item(kBuiltinPortraitNames[i], DrawBuiltinPortrait(i, big)));
  for (int i = kBuiltinPortraitCount; i < kPortraitLookCount; ++i) {
    const NamedPortraitLook& extra = kPortraitLooks[static_cast<std::size_t>(i)];
    items.push_back(Item(extra.name, paint::PaintPortrait(extra.look, big)));
  }
  return items;
}

}  // namespace vlm::art
