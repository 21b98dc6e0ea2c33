// The even darkening of a part of the surface (the shade over unplayable cards).
#include <gtest/gtest.h>

#include "media/dim.h"
#include "tests/media/fixture.h"

namespace vlm {
namespace {

using testing::GameSurface;
using testing::PixelAt;

TEST(DimArea, ScalesEveryChannelOfEveryPixelAlike) {
  const struct {
    Uint16 before, after;  // RGB565, kept at half
  } cases[] = {
      {0xFFFF, 0x8410},                    // white: 31, 63, 31 -> 16, 32, 16
      {0x0000, 0x0000},                    // black stays black
      {(1 << 11) | (1 << 5) | 1, 0x0821},  // the faintest colour rounds up, not to black
      {(20 << 11) | (40 << 5) | 10, (10 << 11) | (20 << 5) | 5},
  };
  for (const auto& c : cases) {
    SurfaceHandle s = GameSurface(c.before);
    DimArea(s.get(), {10, 20, 30, 40}, 128);
    EXPECT_EQ(PixelAt(s.get(), 10, 20), c.after) << std::hex << c.before;
    EXPECT_EQ(PixelAt(s.get(), 39, 59), c.after) << "every pixel, not every other one";
    EXPECT_EQ(PixelAt(s.get(), 25, 21), c.after);
    EXPECT_EQ(PixelAt(s.get(), 9, 20), c.before) << "left of the area";
    EXPECT_EQ(PixelAt(s.get(), 40, 20), c.before) << "right of the area";
    EXPECT_EQ(PixelAt(s.get(), 10, 60), c.before) << "below the area";
  }
}

// The results are kept for the last strength used; another strength must not get them.
TEST(DimArea, EachStrengthGivesItsOwnResult) {
  const struct {
    int keep;
    Uint16 after;  // of white
  } cases[] = {{128, 0x8410}, {64, (8 << 11) | (16 << 5) | 8}, {256, 0xFFFF}, {128, 0x8410}};
  for (const auto& c : cases) {
    SurfaceHandle s = GameSurface(0xFFFF);
    DimArea(s.get(), {0, 0, 4, 4}, c.keep);
    EXPECT_EQ(PixelAt(s.get(), 3, 3), c.after) << c.keep;
  }
}

TEST(DimArea, StopsAtTheSurfaceEdgesAndKeepsAnUndimmedArea) {
  SurfaceHandle s = GameSurface(0xFFFF);
  DimArea(s.get(), {760, 570, 90, 100});  // reaches past the right and bottom edges
  EXPECT_EQ(PixelAt(s.get(), 799, 599), 0x8410);
  EXPECT_EQ(PixelAt(s.get(), 759, 599), 0xFFFF);
  DimArea(s.get(), {-50, -50, 60, 60});  // past the top-left corner
  EXPECT_EQ(PixelAt(s.get(), 0, 0), 0x8410);
  EXPECT_EQ(PixelAt(s.get(), 10, 10), 0xFFFF);
  DimArea(s.get(), {100, 100, 10, 10}, 256);  // keeping all changes nothing
  EXPECT_EQ(PixelAt(s.get(), 105, 105), 0xFFFF);
}

}  // namespace
}  // namespace vlm
