// One picture that the media builder writes into a collection file.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/mkmedia/palette.h"

namespace vlm::art {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class Encoding { Png, Jpeg };

struct ArtItem {
  std::string name;
  SurfacePtr picture;     // 24- or 32-bit surface; patterns laid out left to right, top to bottom
  int pattern_width = 0;  // 0: the whole picture is one pattern
  int pattern_height = 0;
  bool transparent = false;  // pixels of `key` are not drawn
  SDL_Color key = palette::kKey;
  Encoding encoding = Encoding::Png;
};

using ArtList = std::vector<ArtItem>;

// An item around a finished picture (a transparent one is keyed with the palette's key).
inline ArtItem MakeItem(std::string name, SurfacePtr picture, bool transparent,
                        int pattern_width = 0, int pattern_height = 0,
                        Encoding encoding = Encoding::Png) {
  ArtItem item;
  item.name = std::move(name);
  item.picture = std::move(picture);
  item.transparent = transparent;
  item.pattern_width = pattern_width;
  item.pattern_height = pattern_height;
  item.encoding = encoding;
  return item;
}

}  // namespace vlm::art
