// The sprite engine's hover test, draw order, changes found from frame to frame, card slides and
// building placement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/gtypes.h"
#include "rules/match.h"
#include "rules/match_events.h"
#include "rules/random.h"
#include "shell/sprites/game_sprites.h"
#include "shell/sprites/sprite.h"

namespace vlm {
namespace {

// A sprite that paints nothing: enough for the engine's list and the hover test.
class PlainSprite : public Sprite {
 public:
  using Sprite::Sprite;
  void Paint(SDL_Surface*, int, int) const override {}
};

TEST(IsMouseOver, IncludesBothEdgesAndFollowsTheScrollOffset) {
  SpriteEngine engine;
  PlainSprite button(engine);
  button.x = 321;
  button.y = 233;
  button.width = 100;
  button.height = 40;
  struct Case {
    int mx, my;
    double offset;
    bool over;
  };
  const Case cases[] = {
      {321, 233, 0, true},     {421, 273, 0, true},  {320, 250, 0, false},  {422, 250, 0, false},
      {350, 232, 0, false},    {350, 274, 0, false}, {71, 233, -250, true}, {321, 233, -250, false},
      {71, 233, -250.7, true},  // the offset is truncated, not rounded
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsMouseOver(button, c.mx, c.my, c.offset), c.over)
        << c.mx << "," << c.my << " at offset " << c.offset;
  button.SetVisible(false);
  EXPECT_TRUE(IsMouseOver(button, 321, 233, 0)) << "a hidden sprite still answers";
}

TEST(SpriteEngine, LowerLayersFirstAndTheLastSetLayerUnderneath) {
  SpriteEngine engine;
  PlainSprite a(engine), b(engine), c(engine), d(engine);
  a.SetLayer(2);
  b.SetLayer(2);
  c.SetLayer(-3);
  d.SetLayer(4);
  const std::vector<Sprite*> expected = {&c, &b, &a, &d};
  EXPECT_EQ(engine.DrawList(), expected);
  a.SetLayer(2);  // set again: now it lies under b
  const std::vector<Sprite*> again = {&c, &a, &b, &d};
  EXPECT_EQ(engine.DrawList(), again);
}

TEST(SpriteEngine, DestroyedSpritesLeaveTheList) {
  SpriteEngine engine;
  PlainSprite keep(engine);
  { PlainSprite gone(engine); }
  EXPECT_EQ(engine.DrawList(), std::vector<Sprite*>{&keep});
}

// What a frame finds changed: the old and new extent of a sprite that moved, appeared,
// disappeared or changed its picture, nothing for a hidden one, and "not known" for a new list.
TEST(SpriteEngine, FindsTheOldAndNewPlacesOfWhatChanged) {
  struct Case {
    const char* what;
    std::function<void(ImageSprite&, ImageSprite&)> change;
    double offset;
    std::vector<std::string> found;  // "x,y wxh" in draw-list order (b, made last, first)
    bool sameList = true;
  };
  MediaItem small = MakeMediaItem(
      "small", SDL_CreateRGBSurfaceWithFormat(0, 10, 6, 16, SDL_PIXELFORMAT_RGB565), 0, 0);
  MediaItem large = MakeMediaItem(
      "large", SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 16, SDL_PIXELFORMAT_RGB565), 0, 0);
  const Case cases[] = {
      {"nothing", [](ImageSprite&, ImageSprite&) {}, 0, {}},
      {"moved", [](ImageSprite& a, ImageSprite&) { a.x += 5; }, 0, {"100,50 10x6", "105,50 10x6"}},
      {"the row scrolled",
       [](ImageSprite&, ImageSprite&) {},
       -3.5,
       {"200,80 10x6", "196,80 10x6", "100,50 10x6", "96,50 10x6"}},
      {"hidden", [](ImageSprite& a, ImageSprite&) { a.SetVisible(false); }, 0, {"100,50 10x6"}},
      {"another pattern",
       [](ImageSprite&, ImageSprite& b) { b.pattern = 1; },
       0,
       {"200,80 10x6", "200,80 10x6"}},
      {"a larger picture, centred",
       [&](ImageSprite& a, ImageSprite&) { a.SetPictureOnly(large); },
       0,
       {"100,50 10x6", "90,43 30x20"}},
      {"moved while hidden",
       [](ImageSprite& a, ImageSprite&) {
         a.SetVisible(false);
         a.x = 0;
       },
       0,
       {"100,50 10x6"}},
      {"another place in the list",
       [](ImageSprite&, ImageSprite& b) { b.SetLayer(5); },
       0,
       {},
       false},
  };
  for (const Case& c : cases) {
    SpriteEngine engine;
    ImageSprite a(engine), b(engine);
    a.SetPicture(small);
    b.SetPicture(small);
    a.x = 100, a.y = 50;
    b.x = 200, b.y = 80;
    std::vector<std::string> found;
    auto note = [&](const Sprite&, const SDL_Rect& r) {
      found.push_back(std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) +
                      "x" + std::to_string(r.h));
    };
    EXPECT_FALSE(engine.FindChanges(0, note)) << "the first look knows nothing before it";
    EXPECT_TRUE(engine.FindChanges(0, note)) << c.what;
    EXPECT_TRUE(found.empty()) << c.what;
    c.change(a, b);
    EXPECT_EQ(engine.FindChanges(c.offset, note), c.sameList) << c.what;
    EXPECT_EQ(found, c.found) << c.what;
    found.clear();
    EXPECT_TRUE(engine.FindChanges(c.offset, note)) << c.what << ", looked at again";
    EXPECT_TRUE(found.empty()) << c.what << ", looked at again";
  }
}

TEST(SlideStep, MovesFivePixelsAFrameAndDropsTheRest) {
  SpriteEngine engine;
  ImageCollection cards;
  MatchEvents events;
  SeededRandom deck(1);
  const Match match(events, deck);
  CardSprite sprite(engine, match, 0, 0, cards);
  sprite.x = 200;
  StartSlide(sprite, -98, 0);
  int frames = 0;
  while (sprite.Sliding && frames < 100) {
    SlideStep(sprite);
    ++frames;
  }
  EXPECT_EQ(frames, 19);
  EXPECT_EQ(sprite.x, 105);
  EXPECT_EQ(sprite.SlideDX, 0);

  StartSlide(sprite, 10, -10);
  SlideStep(sprite);
  SlideStep(sprite);
  EXPECT_FALSE(sprite.Sliding);
  EXPECT_EQ(sprite.x, 115);
  EXPECT_EQ(sprite.y, -10);
}

TEST(Buildings, PlacedTenPixelsPerUnitAndSteppedOneUnitTowardTheValue) {
  SpriteEngine engine;
  BuildingSprite sprite(engine);
  struct Case {
    int shown, y;
  };
  for (const Case& c : {Case{20, 295}, Case{-8, 575}, Case{0, 495}}) {
    sprite.ShownHeight = c.shown;
    PlaceBuilding(sprite);
    EXPECT_EQ(sprite.y, c.y) << c.shown;
  }
  sprite.ShownHeight = 20;
  EXPECT_TRUE(StepShownHeight(sprite, 18));
  EXPECT_EQ(sprite.ShownHeight, 19);
  EXPECT_EQ(sprite.y, 305);
  EXPECT_TRUE(StepShownHeight(sprite, 18));
  EXPECT_FALSE(StepShownHeight(sprite, 18));
  EXPECT_EQ(sprite.ShownHeight, 18);
}

}  // namespace
}  // namespace vlm
