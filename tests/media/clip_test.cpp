// Partial redraw paints a frame with the surface's clip rectangle set to each changed part: every
// one of our own drawing routines must leave the pixels outside it as they were.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "media/collection.h"
#include "media/dim.h"
#include "media/picture_layer.h"
#include "platform/text.h"
#include "tests/media/fixture.h"

namespace vlm {
namespace {

using testing::GameSurface;
using testing::MakePicture;
using testing::PixelAt;

// A picture of every colour in stripes, with the key colour in a checkerboard when keyed.
MediaItem Striped(int w, int h, bool keyed) {
  SurfaceHandle picture = MakePicture(w, h, [keyed](int x, int y) -> SDL_Color {
    if (keyed && (x / 3 + y / 3) % 2 == 0) return {255, 0, 255, 255};
    return {static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 5), static_cast<Uint8>(x + y), 255};
  });
  return MakeMediaItem("striped", picture.release(), 0, 0, keyed);
}

TEST(ClipRectangle, OurDrawingChangesNothingOutsideIt) {
  const MediaItem opaque = Striped(300, 200, false);
  const MediaItem keyed = Striped(300, 200, true);
  const MediaItem patterns = [] {
    SurfaceHandle picture = MakePicture(200, 100, [](int x, int y) -> SDL_Color {
      return {static_cast<Uint8>(x), static_cast<Uint8>(y), 90, 255};
    });
    return MakeMediaItem("patterns", picture.release(), 50, 50, false);
  }();
  const MediaItem backdrop = Striped(800, 600, false);
  PictureLayer layer;
  const std::vector<PictureLayer::Piece> layered = {{&backdrop, 0, 0}, {&keyed, 50, 60}};
  const struct {
    const char* what;
    std::function<void(SDL_Surface*)> draw;
  } draws[] = {
      {"opaque picture", [&](SDL_Surface* s) { ImageCollection::Draw(s, opaque, 90, 40); }},
      {"keyed picture's runs", [&](SDL_Surface* s) { ImageCollection::Draw(s, keyed, 90, 40); }},
      {"a pattern", [&](SDL_Surface* s) { ImageCollection::Draw(s, patterns, 110, 70, 5); }},
      {"a picture clipped further",
       [&](SDL_Surface* s) {
         ImageCollection::DrawClipped(s, opaque, 90, 40, 0, {150, 60, 300, 300});
       }},
      {"a stretched keyed picture",
       [&](SDL_Surface* s) {
         ImageCollection::DrawScaled(s, keyed, 0, {80, 30, 450, 330});
       }},
      {"a kept layer",
       [&](SDL_Surface* s) { EXPECT_TRUE(layer.Draw(s, layered) || layer.Draw(s, layered)); }},
      {"the dimmed area",
       [](SDL_Surface* s) {
         DimArea(s, {0, 0, 800, 600});
       }},
      {"text",
       [](SDL_Surface* s) {
         DrawText(s, 95, 95, "Clipped text runs past", {255, 255, 0, 255}, {40, true});
       }},
      {"outlined text",
       [](SDL_Surface* s) {
         DrawTextWithOutline(s, 95, 95, "Clipped text runs past", {255, 255, 255, 255},
                             {0, 0, 0, 255}, {40, true});
       }},
  };
  const SDL_Rect clip{120, 100, 90, 50};
  for (const auto& d : draws) {
    SurfaceHandle s = GameSurface();
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const SDL_Rect one{x, y, 1, 1};
        SDL_FillRect(s.get(), &one, static_cast<Uint32>((x * 31 + y * 17) & 0xFFFF));
      }
    SurfaceHandle before(SDL_ConvertSurface(s.get(), s->format, 0));
    SDL_SetClipRect(s.get(), &clip);
    d.draw(s.get());
    int outside = 0, inside = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const bool changed = PixelAt(s.get(), x, y) != PixelAt(before.get(), x, y);
        const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
        (in ? inside : outside) += changed;
      }
    EXPECT_EQ(outside, 0) << d.what;
    EXPECT_GT(inside, 0) << d.what << " drew nothing inside the clip rectangle";
  }
}

}  // namespace
}  // namespace vlm
