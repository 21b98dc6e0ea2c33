// One picture that the media builder writes into a collection file.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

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
  SDL_Color key{255, 0, 255, 255};
  Encoding encoding = Encoding::Png;
};

using ArtList = std::vector<ArtItem>;

}  // namespace vlm::art
