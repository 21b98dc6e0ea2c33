#include "profiles/pictures.h"

namespace vlm {

const MediaItem* FindPicture(const ImageCollection& collection, std::string_view name) {
  const int index = collection.IndexOf(name);
  return index < 0 ? nullptr : &collection.Item(static_cast<std::size_t>(index));
}

void DrawPicture(SDL_Surface* canvas, const ImageCollection& collection, std::string_view name,
                 int x, int y) {
  if (const MediaItem* picture = FindPicture(collection, name)) {
    ImageCollection::Draw(canvas, *picture, x, y);
  }
}

int UsablePortrait(const ImageCollection& portraits, int index) {
  return (index >= 0 && static_cast<std::size_t>(index) < portraits.Count()) ? index : 0;
}

const MediaItem* PortraitPicture(const ImageCollection& portraits, int index) {
  if (portraits.Count() == 0) return nullptr;
  return &portraits.Item(static_cast<std::size_t>(UsablePortrait(portraits, index)));
}

}  // namespace vlm
