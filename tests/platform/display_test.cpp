#include "platform/display.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/platform/sdl_env.h"

namespace vlm {
namespace {

using testing::MouseEvent;

TEST(Letterbox, KeepsTheProportionsCentredInAnyWindow) {
  struct Case {
    int w, h;
    SDL_Rect box;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},       {1600, 1200, {0, 0, 1600, 1200}},
      {1920, 1080, {240, 0, 1440, 1080}}, {800, 800, {0, 100, 800, 600}},
      {400, 300, {0, 0, 400, 300}},       {0, 600, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const SDL_Rect r = LetterboxRect(c.w, c.h);
    EXPECT_TRUE(SDL_RectEquals(&r, &c.box))
        << c.w << "x" << c.h << " gave " << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
}

TEST(Letterbox, MapsWindowPositionsToSurfacePixels) {
  struct Case {
    int w, h, x, y, sx, sy;
  };
  const Case cases[] = {
      {800, 600, 799, 599, 799, 599},      // same size: unchanged
      {1600, 1200, 1599, 1, 799, 0},       // doubled: halved
      {1920, 1080, 240, 0, 0, 0},          // bars left and right
      {1920, 1080, 1679, 1079, 799, 599},  // bottom-right corner of the picture
      {1920, 1080, 100, 540, -78, 300},    // on the left bar: off the surface
      {800, 800, 400, 50, 400, -50},       // on the top bar
  };
  for (const Case& c : cases) {
    const SDL_Point p = WindowToSurface(c.w, c.h, c.x, c.y);
    EXPECT_EQ(p.x, c.sx) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.sy) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
  }
}

class DisplayTest : public testing::SdlTest {};

TEST_F(DisplayTest, DrawsIntoAn800By600Rgb565SurfaceAndSavesItAsPng) {
  SDL_Surface* s = display().Surface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 800);
  EXPECT_EQ(s->h, 600);
  EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGB565);
  EXPECT_TRUE(display().Ready());

  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
  SDL_Rect red{700, 500, 100, 100};
  SDL_FillRect(s, &red, SDL_MapRGB(s->format, 255, 0, 0));
  display().Present();

  const auto path = std::filesystem::temp_directory_path() /
                    ("velmora_frame_" + std::to_string(getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(display().SaveFramePng(path.string(), &error)) << error;
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, 800);
  EXPECT_EQ(rgba->h, 600);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(10, 10), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(pixel(799, 599), (std::array<int, 3>{255, 0, 0}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(DisplayTest, PresentShowsEveryChangedFrameInTheWindow) {
  auto shown = [&] { return display().ShownPixel(400, 300); };
  SDL_Surface* s = display().Surface();
  // Green, green again, red, red again after the window lost its picture, then blue: each time
  // the window holds the last frame drawn.
  const struct {
    Uint8 r, g, b;
    bool invalidate;
    Uint32 expected;
  } steps[] = {{0, 255, 0, false, 0x00FF00},
               {0, 255, 0, false, 0x00FF00},
               {255, 0, 0, false, 0xFF0000},
               {255, 0, 0, true, 0xFF0000},
               {0, 0, 255, false, 0x0000FF}};
  for (const auto& step : steps) {
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, step.r, step.g, step.b));
    if (step.invalidate) display().Invalidate();
    display().Present();
    // RGB565 keeps 5 or 6 bits a channel: compare the strong channels only.
    EXPECT_EQ(shown() & 0x808080, step.expected & 0x808080);
  }
}

TEST_F(DisplayTest, APartialPresentChangesOnlyItsPartsOfTheWindow) {
  auto shown = [&](int x, int y) { return display().ShownPixel(x, y) & 0x808080; };
  SDL_Surface* s = display().Surface();
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 0));
  display().Present();
  // The surface turns green, but only two parts of it are presented.
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 255, 0));
  DirtyRegion drawn;
  drawn.Add({10, 20, 30, 40});
  drawn.Add({700, 500, 100, 100});
  display().MarkChanged({400, 300, 1, 1});  // marked, not drawn: neither shown nor cleared
  display().Present(drawn);
  const struct {
    int x, y;
    Uint32 expected;
  } points[] = {{10, 20, 0x008000},   {39, 59, 0x008000},   {40, 59, 0x800000},  {9, 20, 0x800000},
                {799, 599, 0x008000}, {699, 599, 0x800000}, {400, 300, 0x800000}};
  for (const auto& p : points) EXPECT_EQ(shown(p.x, p.y), p.expected) << p.x << "," << p.y;
  EXPECT_TRUE(display().Changed());
  // A whole present shows everything and clears the marks.
  display().Present();
  EXPECT_EQ(shown(400, 300), 0x008000u);
  EXPECT_FALSE(display().Changed());
}

// A window wider than the picture's proportions shows it between black bars, frame after frame;
// a window it fills needs none.
TEST_F(DisplayTest, TheBarsBesideTheLetterboxedPictureStayBlack) {
  SDL_Surface* s = display().Surface();
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
  display().Present();
  SDL_SetWindowSize(display().Window(), 1000, 600);
  SDL_Surface* picture = SDL_GetWindowSurface(display().Window());
  ASSERT_NE(picture, nullptr);
  if (picture->w != 1000) GTEST_SKIP() << "this video driver keeps the window's size";
  auto shown = [&](int x, int y) { return display().ShownPixel(x, y); };
  for (int frame = 0; frame < 2; ++frame) {
    display().Present();
    EXPECT_EQ(shown(50, 300), 0u);
    EXPECT_EQ(shown(950, 300), 0u);
    EXPECT_EQ(shown(500, 300) & 0x808080, 0x808080u);
  }
}

// Every RGB565 colour reaches the window as its 8-bit channels with the low bits repeating the
// high ones, whichever of the copy's ways (16, 8 or single pixels at a time) a pixel goes through.
TEST_F(DisplayTest, EveryColourIsShownExactly) {
  SDL_Surface* s = display().Surface();
  auto* px = static_cast<Uint16*>(s->pixels);
  auto paint = [&](Uint16 flip) {
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        px[y * s->pitch / 2 + x] = static_cast<Uint16>(y * s->w + x) ^ flip;
  };
  paint(0);
  display().Present();
  DirtyRegion odd;  // parts whose edges fall inside the wide ways' strides
  odd.Add({3, 0, 29, 200});
  odd.Add({401, 300, 7, 100});
  // Shown otherwise and then again, so that the parts are copied anew.
  paint(0xFFFF);
  display().Present(odd);
  paint(0);
  display().Present(odd);
  const std::vector<uint32_t> shown = display().ShownPicture();
  if (shown.size() != static_cast<size_t>(s->w) * s->h) GTEST_SKIP() << "the window is scaled";
  int wrong = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    const uint32_t p = static_cast<uint16_t>(i), r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    const uint32_t expected =
        ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
    if (shown[i] != expected && ++wrong <= 3)
      ADD_FAILURE() << "pixel " << i << ": " << std::hex << shown[i] << " for " << expected;
  }
  EXPECT_EQ(wrong, 0);
}

// In a window of any size a frame presented in parts leaves the window's picture exactly as a
// whole present of the same surface would: every window pixel is copied from the same surface
// pixel either way, also where a part's edge falls between two scaled pixels.
TEST_F(DisplayTest, PartsPresentedInAScaledWindowMatchAWholePresent) {
  SDL_Surface* s = display().Surface();
  auto paint = [&](int seed) {
    auto* px = static_cast<Uint16*>(s->pixels);
    for (int i = 0; i < s->w * s->h; ++i) px[i] = static_cast<Uint16>((i * 2654435761u) >> seed);
  };
  for (const SDL_Point size : {SDL_Point{1280, 960}, SDL_Point{1000, 700}, SDL_Point{640, 480}}) {
    SDL_SetWindowSize(display().Window(), size.x, size.y);
    SDL_Surface* picture = SDL_GetWindowSurface(display().Window());
    ASSERT_NE(picture, nullptr);
    if (picture->w != size.x) GTEST_SKIP() << "this video driver keeps the window's size";
    paint(3);
    display().Present();
    paint(7);
    DirtyRegion drawn;
    drawn.Add({0, 0, 1, 1});
    drawn.Add({101, 57, 33, 77});
    drawn.Add({700, 500, 100, 100});
    display().Present(drawn);
    const std::vector<uint32_t> parts = display().ShownPicture();
    // Only the parts changed: outside them the old frame stays.
    paint(3);
    display().Present(drawn);
    display().Present();
    const std::vector<uint32_t> old = display().ShownPicture();
    paint(7);
    display().Present();
    const std::vector<uint32_t> whole = display().ShownPicture();
    ASSERT_EQ(parts.size(), whole.size());
    int differ = 0, changed = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      const int x = static_cast<int>(i) % size.x, y = static_cast<int>(i) / size.x;
      const SDL_Point at = WindowToSurface(size.x, size.y, x, y);
      bool inPart = false;
      for (const SDL_Rect& r : drawn) inPart |= SDL_PointInRect(&at, &r) == SDL_TRUE;
      const uint32_t expected = inPart ? whole[i] : old[i];
      differ += parts[i] != expected;
      changed += inPart && old[i] != whole[i];
    }
    EXPECT_EQ(differ, 0) << size.x << " x " << size.y;
    EXPECT_GT(changed, 0) << size.x << " x " << size.y;
  }
}

// A whole present converts and hands to the server only the pixels that differ from what the
// window shows, yet leaves the window exactly as a copy of every pixel would: single pixels at
// the edges of the compared stretches and bands, in the window and scaled; nothing when nothing
// changed; everything once the window lost its picture.
TEST_F(DisplayTest, AWholePresentHandsOverOnlyWhatDiffers) {
  SDL_Surface* s = display().Surface();
  auto* px = static_cast<Uint16*>(s->pixels);
  for (int i = 0; i < s->w * s->h; ++i) px[i] = static_cast<Uint16>((i * 2654435761u) >> 5);
  auto area = [](const std::vector<SDL_Rect>& rects) {
    long sum = 0;
    for (const SDL_Rect& r : rects) sum += long{r.w} * r.h;
    return sum;
  };
  const SDL_Point changes[] = {{0, 0},    {799, 599}, {15, 40}, {16, 39}, {17, 300},
                               {783, 79}, {784, 80},  {400, 1}, {401, 2}};
  for (const SDL_Point size : {SDL_Point{800, 600}, SDL_Point{1280, 960}, SDL_Point{1000, 700}}) {
    SDL_SetWindowSize(display().Window(), size.x, size.y);
    SDL_Surface* picture = SDL_GetWindowSurface(display().Window());
    ASSERT_NE(picture, nullptr);
    if (picture->w != size.x) GTEST_SKIP() << "this video driver keeps the window's size";
    const long all = long{size.x} * size.y;
    display().Present();  // a new picture: all of it
    EXPECT_EQ(area(display().HandedOver()), all);
    display().Present();
    EXPECT_TRUE(display().HandedOver().empty()) << size.x;
    for (const SDL_Point& c : changes) px[c.y * s->pitch / 2 + c.x] ^= 0x0821;
    display().Present();
    const std::vector<SDL_Rect> handed = display().HandedOver();
    const std::vector<uint32_t> compared = display().ShownPicture();
    for (const SDL_Point& c : changes) {
      bool inside = false;
      for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
          const SDL_Point at = WindowToSurface(size.x, size.y, x, y);
          if (at.x != c.x || at.y != c.y) continue;
          const SDL_Point w{x, y};
          for (const SDL_Rect& r : handed) inside |= SDL_PointInRect(&w, &r) == SDL_TRUE;
          y = size.y;
          break;
        }
      EXPECT_TRUE(inside) << size.x << ": " << c.x << "," << c.y << " not handed over";
    }
    EXPECT_LT(area(handed), all / 8) << size.x;  // each band hands over the box of its changes
    display().Invalidate();
    display().Present();
    EXPECT_EQ(area(display().HandedOver()), all);
    const std::vector<uint32_t> copied = display().ShownPicture();
    EXPECT_TRUE(compared == copied) << size.x << " x " << size.y;
  }
}

// A part presented on its own and then drawn back as it was before is shown as it is by the next
// whole present, though the surface is then the same as at the whole present before.
TEST_F(DisplayTest, AWholePresentShowsAPartDrawnBackAfterItWasPresentedAlone) {
  SDL_Surface* s = display().Surface();
  const SDL_Rect part{101, 57, 33, 77};
  for (const SDL_Point size : {SDL_Point{800, 600}, SDL_Point{1280, 960}}) {
    SDL_SetWindowSize(display().Window(), size.x, size.y);
    SDL_Surface* picture = SDL_GetWindowSurface(display().Window());
    ASSERT_NE(picture, nullptr);
    if (picture->w != size.x) GTEST_SKIP() << "this video driver keeps the window's size";
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
    display().Present();
    SDL_FillRect(s, &part, SDL_MapRGB(s->format, 255, 0, 0));
    DirtyRegion drawn;
    drawn.Add(part);
    display().Present(drawn);
    const SDL_Point inside = {(part.x + 10) * size.x / 800, (part.y + 10) * size.y / 600};
    EXPECT_EQ(display().ShownPixel(inside.x, inside.y) & 0x808080, 0x800000u) << size.x;
    SDL_FillRect(s, &part, SDL_MapRGB(s->format, 0, 0, 255));
    display().Present();
    EXPECT_EQ(display().ShownPixel(inside.x, inside.y) & 0x808080, 0x000080u) << size.x;
  }
}

TEST_F(DisplayTest, FailedSaveReportsAndLeavesNothingBehind) {
  std::string error;
  EXPECT_FALSE(display().SaveFramePng("/nonexistent-folder/frame.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(DisplayTest, FullScreenAndBackReturnsTheWindowToItsPlace) {
  display().MoveWindow(120, 80);
  EXPECT_EQ(display().WindowX(), 120);
  EXPECT_EQ(display().WindowY(), 80);
  display().ToggleFullScreen();
  EXPECT_TRUE(display().FullScreen());
  EXPECT_EQ(display().WindowX(), 120);  // the saved place while full screen
  display().Present();
  display().ToggleFullScreen();
  EXPECT_FALSE(display().FullScreen());
  EXPECT_EQ(display().WindowX(), 120);
  EXPECT_EQ(display().WindowY(), 80);
  EXPECT_EQ(display().WindowW(), 800);
  EXPECT_EQ(display().WindowH(), 600);
}

TEST_F(DisplayTest, KeepsTheChosenPointerAndTheScriptedMouse) {
  EXPECT_EQ(display().CurrentCursor(), Cursor::Arrow);
  display().SetCursor(Cursor::Hand);
  EXPECT_EQ(display().CurrentCursor(), Cursor::Hand);
  display().MoveWindow(10, 20);
  display().SetScriptedMouse(300, 200);
  EXPECT_EQ(display().MouseX(), 300);
  EXPECT_EQ(display().MouseY(), 200);
  EXPECT_EQ(display().DesktopMouseX(), 310);
  EXPECT_EQ(display().DesktopMouseY(), 220);
}

TEST_F(DisplayTest, EventSourceHandsOutMousePositionsInSurfacePixels) {
  SDL_SetWindowSize(display().Window(), 1920, 1080);
  SdlClock clock;
  SdlEventSource source(clock, display());
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  SDL_Event motion = MouseEvent(SDL_MOUSEMOTION, 960, 540);
  SDL_PushEvent(&motion);
  SDL_Event down = MouseEvent(SDL_MOUSEBUTTONDOWN, 1679, 0);
  SDL_PushEvent(&down);
  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;  // not for the game: skipped
  SDL_PushEvent(&window);

  auto e = source.Wait(clock.NowMs() + 500);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->type, SDL_MOUSEMOTION);
  EXPECT_EQ(e->motion.x, 400);
  EXPECT_EQ(e->motion.y, 300);
  e = source.Wait(clock.NowMs() + 500);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->type, SDL_MOUSEBUTTONDOWN);
  EXPECT_EQ(e->button.x, 799);
  EXPECT_EQ(e->button.y, 0);

  // The window event is not for the game, but its picture may be lost: the display is to be
  // drawn again, and the wait ends so that the loop looks anew at what it waits for.
  display().TakeDirty();
  const uint64_t start = clock.NowMs();
  EXPECT_FALSE(source.Wait(start + 30));
  EXPECT_TRUE(display().Changed());
  EXPECT_FALSE(source.Wait(start + 30));  // nothing left: the deadline is reached
  EXPECT_GE(clock.NowMs(), start + 30);
}

// A window dragged along under the pointer keeps the pointer at the same spot of the window, so
// SDL reports no motion; the source hands out every move of the desktop cursor while the left
// button is held, and nothing once it is let go.
TEST_F(DisplayTest, EventSourceFollowsTheDesktopCursorWhileTheLeftButtonIsHeld) {
  SdlClock clock;
  int cursorX = 140, cursorY = 130;
  Uint32 held = SDL_BUTTON_LMASK;
  SdlEventSource source(clock, display(), [&](int* x, int* y) {
    *x = cursorX;
    *y = cursorY;
    return held;
  });
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  auto wait = [&] { return source.Wait(clock.NowMs() + 20); };

  EXPECT_FALSE(wait());  // the press: nothing has moved yet
  struct Step {
    int windowX, windowY, cursorX, cursorY;
  };
  for (const Step& step :
       {Step{40, 30, 150, 136}, Step{50, 36, 160, 142}, Step{60, 42, 175, 150}}) {
    display().MoveWindow(step.windowX, step.windowY);  // where the drag has put the window
    cursorX = step.cursorX;
    cursorY = step.cursorY;
    const auto e = wait();
    ASSERT_TRUE(e) << step.cursorX;
    ASSERT_EQ(e->type, SDL_MOUSEMOTION);
    EXPECT_EQ(e->motion.x, step.cursorX - step.windowX);
    EXPECT_EQ(e->motion.y, step.cursorY - step.windowY);
    EXPECT_TRUE(e->motion.state & SDL_BUTTON_LMASK);
    EXPECT_FALSE(wait());  // the cursor rests
  }
  held = 0;
  cursorX = 300;
  EXPECT_FALSE(wait());
}

}  // namespace
}  // namespace vlm
