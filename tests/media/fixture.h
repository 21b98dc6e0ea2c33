// Small pictures and collection files built in memory for the media tests.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "media/collection.h"
#include "media/container.h"
#include "media/encode.h"

namespace vlm::testing {

// A 24-bit picture w x h whose pixel (x, y) has the colour `paint(x, y)`.
template <typename Paint>
SurfaceHandle MakePicture(int w, int h, Paint paint) {
  SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const SDL_Color c = paint(x, y);
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  return s;
}

inline SurfaceHandle SolidPicture(int w, int h, SDL_Color c) {
  return MakePicture(w, h, [c](int, int) { return c; });
}

inline StoredItem Stored(const std::string& name, SDL_Surface* picture,
                         ImageFormat format = ImageFormat::Png, int pw = 0, int ph = 0,
                         bool transparent = false) {
  StoredItem item;
  item.name = name;
  item.pattern_width = pw;
  item.pattern_height = ph;
  item.transparent = transparent;
  item.format = format;
  item.data = EncodePicture(picture, format);
  return item;
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-media-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Path() const { return path_.string(); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    WriteFileAtomically(File(name), bytes);
    return File(name);
  }
  std::string WriteItems(const std::string& name, const std::vector<StoredItem>& items) const {
    return Write(name, EncodeContainer(items));
  }

 private:
  std::filesystem::path path_;
};

// The RGB565 value at (x, y) of a 16-bit surface.
inline Uint16 PixelAt(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

inline Uint16 Rgb565(Uint8 r, Uint8 g, Uint8 b) {
  return static_cast<Uint16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The game's drawing surface: 800 x 600, RGB565, filled with `fill`.
inline SurfaceHandle GameSurface(Uint16 fill = 0) {
  SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565));
  SDL_FillRect(s.get(), nullptr, fill);
  return s;
}

}  // namespace vlm::testing
