#include "platform/dirty_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace vlm {
namespace {

std::string Text(std::vector<SDL_Rect> rects) {
  std::sort(rects.begin(), rects.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
    return std::tie(a.x, a.y, a.w, a.h) < std::tie(b.x, b.y, b.w, b.h);
  });
  std::string text;
  for (const SDL_Rect& r : rects) {
    text += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
            std::to_string(r.h) + ";";
  }
  return text;
}

TEST(DirtyRegion, KeepsSeparatePartsAndMergesWhatMeets) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> added;
    std::vector<SDL_Rect> kept;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"cut to the surface", {{-10, 590, 30, 30}}, {{0, 590, 20, 10}}},
      {"outside or empty: ignored", {{800, 0, 10, 10}, {5, 5, 0, 9}, {0, -20, 10, 20}}, {}},
      {"overlapping: their bounding box", {{10, 10, 20, 20}, {25, 15, 20, 30}}, {{10, 10, 35, 35}}},
      {"touching: one part", {{10, 10, 10, 10}, {20, 10, 10, 10}}, {{10, 10, 20, 10}}},
      {"apart: two parts",
       {{10, 10, 10, 10}, {100, 100, 10, 10}},
       {{10, 10, 10, 10}, {100, 100, 10, 10}}},
      {"a bridge joins two parts",
       {{10, 10, 10, 10}, {100, 10, 10, 10}, {15, 12, 90, 2}},
       {{10, 10, 100, 10}}},
      {"one more than the most: all in one box",
       {{0, 0, 5, 5}, {100, 0, 5, 5}, {200, 0, 5, 5}, {300, 0, 5, 5}, {0, 300, 5, 5}},
       {{0, 0, 305, 305}}},
      {"inside one kept: unchanged", {{10, 10, 50, 50}, {20, 20, 5, 5}}, {{10, 10, 50, 50}}},
  };
  for (const Case& c : cases) {
    DirtyRegion region;
    for (const SDL_Rect& r : c.added) region.Add(r);
    EXPECT_EQ(Text({region.begin(), region.end()}), Text(c.kept)) << c.what;
    EXPECT_EQ(region.Empty(), c.kept.empty()) << c.what;
    EXPECT_FALSE(region.Whole()) << c.what;
  }
}

TEST(DirtyRegion, TheWholeSurfaceStaysWholeUntilCleared) {
  DirtyRegion region;
  region.Add({300, 300, 10, 10});
  region.AddAll();
  region.Add({10, 10, 10, 10});
  EXPECT_TRUE(region.Whole());
  EXPECT_EQ(Text({region.begin(), region.end()}), "0,0 800x600;");
  region.Clear();
  EXPECT_TRUE(region.Empty());
  // Parts that together reach every edge make the whole surface too.
  region.Add({0, 0, 400, 600});
  region.Add({400, 0, 400, 600});
  EXPECT_TRUE(region.Whole());
}

}  // namespace
}  // namespace vlm
