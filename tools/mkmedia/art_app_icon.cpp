#include "tools/mkmedia/art_app_icon.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "tools/mkmedia/motifs.h"
#include "tools/mkmedia/paint.h"
#include "tools/mkmedia/palette.h"

namespace vlm::art {

namespace p = palette;

namespace {

// The corners of a w x h rectangle centred at (cx, cy), turned by `degrees`.
std::vector<std::pair<float, float>> TurnedRect(float cx, float cy, float w, float h,
                                                float degrees) {
  const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  std::vector<std::pair<float, float>> corners;
  for (auto [x, y] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    corners.emplace_back(cx + x * c - y * s, cy + x * s + y * c);
  return corners;
}

}  // namespace

SurfacePtr AppIcon(int size) {
  SurfacePtr icon = NewCanvas(size, size);
  SDL_Surface* s = icon.get();
  const float k = size / 256.0f;
  auto at = [k](float v) { return int(std::lround(v * k)); };
  // The tile: a gold rim around night blue, with a warm glow where the castle stands.
  FillRoundRect(s, {at(6), at(6), at(244), at(244)}, at(44), p::kGoldDark);
  FillRoundRect(s, {at(12), at(12), at(232), at(232)}, at(38), p::kNight);
  Glow(s, 128 * k, 120 * k, 120 * k, WithAlpha(p::kDusk, 255));
  // A card of the hand, tilted, with a castle on it.
  FillPolygon(s, TurnedRect(130 * k, 132 * k, 158 * k, 206 * k, 9), WithAlpha(p::kShadow, 160));
  FillPolygon(s, TurnedRect(124 * k, 126 * k, 156 * k, 204 * k, 9), p::kGoldDark);
  FillPolygon(s, TurnedRect(124 * k, 126 * k, 144 * k, 192 * k, 9), p::kParchment);
  FillPolygon(s, TurnedRect(124 * k, 126 * k, 128 * k, 176 * k, 9), p::kParchmentLight);
  SmallCastle(s, 84 * k, 200 * k, 82 * k, p::kRoofRed);
  // Grass at the castle's feet keeps it standing on something at every size.
  FillRect(s, {at(70), at(198), at(110), std::max(2, at(8))}, p::kGrass);
  return icon;
}

void WriteAppIcons(const std::string& folder) {
  for (int size : {48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(folder) / "hicolor" / name / "apps";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "velmora.png").string();
    SurfacePtr icon = AppIcon(size);
    if (IMG_SavePNG(icon.get(), path.c_str()) != 0)
      throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
  }
}

}  // namespace vlm::art
