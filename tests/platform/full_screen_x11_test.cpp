// Full screen on a real X server (a private Xvfb), with and without a window manager: the window
// must really cover the screen, and come back to 800 x 600 at its place.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/display.h"
#include "platform/window_manager.h"
#include "tests/platform/private_x_server.h"
#include "tests/platform/window_manager_ready.h"

// Last: Xlib's macros (None, Bool ...) would break the headers above.
#include <SDL_syswm.h>

namespace vlm {
namespace {

constexpr int kScreenW = 1024, kScreenH = 768;

// Polls `done` (pumping SDL's events) for up to ten seconds.
bool Eventually(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    SDL_PumpEvents();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

struct XGeometry {
  int w = 0, h = 0;
  bool viewable = false;
};

// The window's size as the X server has it, not as SDL believes it.
XGeometry ServerGeometry(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  XGeometry g;
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return g;
  XWindowAttributes a;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return g;
  g.w = a.width;
  g.h = a.height;
  g.viewable = a.map_state == IsViewable;
  return g;
}

class FullScreenOnX : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const std::string display = testing::StartXvfb(xvfb_, kScreenW, kScreenH);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start (is it installed?)";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    sdl_ = true;
    if (GetParam()) {
      wm_ = testing::StartWindowManager("openbox", display);
      ASSERT_GT(wm_, 0) << "openbox did not start (is it installed?)";
      // The probe window only asks; its own look-up is what the game uses too.
      SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 10, 10, SDL_WINDOW_HIDDEN);
      ASSERT_NE(probe, nullptr);
      const bool up = Eventually([&] { return HasWindowManager(probe); });
      SDL_DestroyWindow(probe);
      ASSERT_TRUE(up) << "openbox does not name itself";
    }
  }
  void TearDown() override {
    display_.reset();
    if (sdl_) SDL_Quit();
    testing::Stop(wm_);
    testing::Stop(xvfb_);
  }

  pid_t xvfb_ = -1, wm_ = -1;
  bool sdl_ = false;
  std::unique_ptr<Display> display_;
};

TEST_P(FullScreenOnX, CoversTheScreenAndComesBack) {
  SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 10, 10, SDL_WINDOW_HIDDEN);
  EXPECT_EQ(HasWindowManager(probe), GetParam());
  SDL_DestroyWindow(probe);

  display_ = std::make_unique<Display>(100, 50, false);
  display_->Present();  // shows the window
  SDL_Window* w = display_->Window();
  ASSERT_TRUE(Eventually([&] { return ServerGeometry(w).viewable; }));

  display_->SetFullScreen(true);
  display_->Present();
  EXPECT_TRUE(Eventually([&] {
    const XGeometry g = ServerGeometry(w);
    return g.w == kScreenW && g.h == kScreenH;
  })) << "the X window stays "
      << ServerGeometry(w).w << " x " << ServerGeometry(w).h;
  // The mouse is mapped through the size the window really has.
  EXPECT_EQ(display_->WindowW(), kScreenW);
  EXPECT_EQ(display_->WindowH(), kScreenH);

  display_->SetFullScreen(false);
  display_->Present();
  EXPECT_TRUE(Eventually([&] {
    const XGeometry g = ServerGeometry(w);
    return g.w == kSurfaceWidth && g.h == kSurfaceHeight;
  })) << "back to "
      << ServerGeometry(w).w << " x " << ServerGeometry(w).h;
  EXPECT_EQ(display_->WindowW(), kSurfaceWidth);
  EXPECT_EQ(display_->WindowH(), kSurfaceHeight);
}

// Under a window manager the game's window is shown by the window manager, every time; the
// window's picture goes to the server without OpenGL either way. Each window manager of the
// table starts once and the window is made and shown again and again.
TEST(WindowOnX, MapsEveryTimeUnderEachWindowManager) {
  for (const char* manager : {"openbox", "jwm"}) {
    SCOPED_TRACE(manager);
    pid_t xvfb = -1;
    const std::string display = testing::StartXvfb(xvfb, kScreenW, kScreenH);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start (is it installed?)";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    pid_t wm = testing::StartWindowManager(manager, display);
    ASSERT_GT(wm, 0) << manager << " did not start (is it installed?)";
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (int round = 0; round < 10; ++round) {
      Display shown(40 + round, 30, false);
      SDL_FillRect(shown.Surface(), nullptr, SDL_MapRGB(shown.Surface()->format, 255, 0, 0));
      shown.Present();
      SDL_Window* w = shown.Window();
      ASSERT_TRUE(Eventually([&] { return ServerGeometry(w).viewable; })) << "round " << round;
      EXPECT_EQ(SDL_GetRenderer(w), nullptr) << "drawn through a renderer";
      EXPECT_EQ(shown.ShownPixel(400, 300) & 0x808080, 0x800000u);
    }
    SDL_Quit();
    testing::Stop(wm);
    testing::Stop(xvfb);
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenOnX, ::testing::Values(false, true),
                         [](const auto& test) {
                           return test.param ? "WithWindowManager" : "WithoutWindowManager";
                         });

}  // namespace
}  // namespace vlm
