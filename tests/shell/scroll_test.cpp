// The board's scroll step in both modes, the endless row's loop and the panel's hover texts.
#include <gtest/gtest.h>

#include "shell/pages/resource_tip.h"
#include "shell/scroll.h"

namespace vlm {
namespace {

constexpr int kMiddle = 400;

TEST(ScrollStep, BoundedRowStopsNearItsFarEndAndDecaysAfterTheEdge) {
  double offset = 0;
  int velocity = 0;
  for (int frame = 0; frame < 80; ++frame) {
    ScrollResult r = ComputeScrollStep(offset, velocity, 0, 795, false, 3);
    offset = r.offset;
    velocity = r.velocity;
  }
  // The far end is tested against the offset minus the velocity: the last decayed step still
  // runs up to nine pixels past it.
  EXPECT_GE(offset, -509);
  EXPECT_LE(offset, -500);
  for (int frame = 0; frame < 20; ++frame) {
    ScrollResult r = ComputeScrollStep(offset, velocity, 0, kMiddle, false, 3);
    offset = r.offset;
    velocity = r.velocity;
  }
  EXPECT_GE(offset, -509);
  EXPECT_LE(offset, -500);
  EXPECT_EQ(velocity, 0);
}

TEST(ScrollStep, CasesOfBothModes) {
  struct Case {
    const char* what;
    double offset;
    int velocity, delta, mouseX;
    bool endless;
    int seats;
    double offsetAfter;
    int velocityAfter, applied;
  };
  const Case cases[] = {
      {"bounded, would pass 0 at the left edge", -5, 0, 0, 5, false, 3, -5, 0, 0},
      {"bounded, F2 at 0 does nothing", 0, 0, 10, kMiddle, false, 4, 0, 0, 0},
      {"bounded, F3 is not taken", -100, 0, -10, kMiddle, false, 4, -100, 0, 0},
      {"bounded, F2 scrolls back", -100, 0, 10, kMiddle, false, 4, -90, 10, 10},
      {"bounded, jump to 0", -430, 0, 430, kMiddle, false, 4, 0, 0, 430},
      {"endless, F3 has no limit", -2000, 0, -10, kMiddle, true, 2, -2010, -10, -10},
      {"endless, a jump leaves no motion", 0, 0, 1500, kMiddle, true, 3, 1500, 0, 1500},
      {"endless, right edge", 0, 0, 0, 791, true, 3, -10, -10, -10},
      {"endless, velocity decays", 0, -10, 0, kMiddle, true, 3, -9, -9, -9},
      {"endless, left edge beats decay", 0, 3, 0, 9, true, 3, 10, 10, 10},
  };
  for (const Case& c : cases) {
    const ScrollResult r =
        ComputeScrollStep(c.offset, c.velocity, c.delta, c.mouseX, c.endless, c.seats);
    EXPECT_EQ(r.offset, c.offsetAfter) << c.what;
    EXPECT_EQ(r.velocity, c.velocityAfter) << c.what;
    EXPECT_EQ(r.applied, c.applied) << c.what;
  }
}

TEST(WrapLoop, ThreeAndFourSeatsOnly) {
  const WrapLoop three = WrapLoopFor(3, 100);
  EXPECT_TRUE(three.valid);
  EXPECT_EQ(three.lower, -1245);
  EXPECT_EQ(three.seat0AtStart, -745);
  EXPECT_EQ(three.farX, 1600);
  const WrapLoop four = WrapLoopFor(4, 100);
  EXPECT_EQ(four.lower, -1745);
  EXPECT_EQ(four.seat0AtStart, -1245);
  EXPECT_EQ(four.farX, 2100);
  EXPECT_FALSE(WrapLoopFor(2, 100).valid);
}

TEST(ResourceTip, RowsOfTheLeftPanel) {
  struct Case {
    int x, y;
    const char* text;
  };
  const Case cases[] = {{103, 1, "Temple"}, {146, 21, "Temple"},     {120, 22, "Mana"},
                        {120, 42, "Mana"},  {120, 43, ""},           {120, 58, "Quarry"},
                        {120, 99, "Stone"}, {120, 114, "Gold mine"}, {120, 155, "Gold"},
                        {102, 30, ""},      {147, 30, ""},           {120, 156, ""},
                        {120, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(ResourceTip(c.x, c.y), c.text) << c.x << "," << c.y;
}

}  // namespace
}  // namespace vlm
