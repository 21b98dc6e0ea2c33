// The kept layer of a backdrop and the pictures on it: what it draws, and when it declines.
#include "media/picture_layer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/media/fixture.h"

namespace vlm {
namespace {

using testing::GameSurface;
using testing::MakePicture;

MediaItem Picture(int w, int h, Uint8 shade, bool keyed) {
  SurfaceHandle picture = MakePicture(w, h, [=](int x, int y) -> SDL_Color {
    if (keyed && (x + y) % 4 == 0) return {255, 0, 255, 255};
    return {static_cast<Uint8>(x + shade), static_cast<Uint8>(y), shade, 255};
  });
  return MakeMediaItem("picture", picture.release(), 0, 0, keyed);
}

std::vector<Uint8> Pixels(const SDL_Surface* s) {
  const auto* bytes = static_cast<const Uint8*>(s->pixels);
  return {bytes, bytes + static_cast<size_t>(s->pitch) * s->h};
}

// What the pieces give drawn one by one.
std::vector<Uint8> OneByOne(const std::vector<PictureLayer::Piece>& pieces) {
  SurfaceHandle s = GameSurface(0x5555);
  for (const PictureLayer::Piece& p : pieces)
    ImageCollection::Draw(s.get(), *p.item, p.x, p.y, p.pattern);
  return Pixels(s.get());
}

TEST(PictureLayer, DrawsTheSamePiecesFromOneCompositionOnceAskedTwice) {
  MediaItem back = Picture(800, 600, 40, false);
  const MediaItem ground = Picture(300, 120, 200, true);
  std::vector<PictureLayer::Piece> pieces = {{&back, 0, 0}, {&ground, 250, 480}};
  PictureLayer layer;
  SurfaceHandle s = GameSurface(0x1111);
  const std::vector<Uint8> untouched = Pixels(s.get());
  EXPECT_FALSE(layer.Draw(s.get(), pieces)) << "new pieces: the caller draws them";
  EXPECT_EQ(Pixels(s.get()), untouched) << "and the layer draws nothing";
  EXPECT_TRUE(layer.Draw(s.get(), pieces));
  EXPECT_EQ(Pixels(s.get()), OneByOne(pieces));
  EXPECT_TRUE(layer.Draw(s.get(), pieces));
  EXPECT_EQ(layer.Copies(), 2);

  // A piece moved: new pieces again, composed anew once they come twice.
  pieces[1].x = 260;
  EXPECT_FALSE(layer.Draw(s.get(), pieces));
  EXPECT_TRUE(layer.Draw(s.get(), pieces));
  EXPECT_EQ(Pixels(s.get()), OneByOne(pieces));

  // Another picture made in the same place (a collection loaded again) is no longer the one kept.
  back = Picture(800, 600, 90, false);
  EXPECT_FALSE(layer.Draw(s.get(), pieces));
  EXPECT_TRUE(layer.Draw(s.get(), pieces));
  EXPECT_EQ(Pixels(s.get()), OneByOne(pieces));
}

TEST(PictureLayer, DeclinesWhatItCouldNotComposeExactly) {
  const MediaItem full = Picture(800, 600, 40, false);
  const MediaItem keyedFull = Picture(800, 600, 40, true);
  const MediaItem small = Picture(700, 600, 40, false);
  MediaItem blended = Picture(100, 100, 70, false);
  SDL_SetSurfaceAlphaMod(blended.picture.get(), 128);
  const struct {
    const char* what;
    std::vector<PictureLayer::Piece> pieces;
  } cases[] = {
      {"nothing", {}},
      {"a keyed backdrop", {{&keyedFull, 0, 0}}},
      {"a backdrop short of the right edge", {{&small, 0, 0}}},
      {"a backdrop moved down", {{&full, 0, 1}}},
      {"a blended piece", {{&full, 0, 0}, {&blended, 10, 10}}},
  };
  for (const auto& c : cases) {
    PictureLayer layer;
    SurfaceHandle s = GameSurface();
    EXPECT_FALSE(layer.Draw(s.get(), c.pieces)) << c.what;
    EXPECT_FALSE(layer.Draw(s.get(), c.pieces)) << c.what << ", asked again";
  }
}

}  // namespace
}  // namespace vlm
