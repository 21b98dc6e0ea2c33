// Full screen on a real X server (a private Xvfb), with and without a window manager: the window
// must really cover the screen, and come back to 800 x 600 at its place.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "platform/window_manager.h"

// Last: Xlib's macros (None, Bool ...) would break the headers above.
#include <SDL_syswm.h>

namespace vlm {
namespace {

constexpr int kScreenW = 1024, kScreenH = 768;

// Starts a program (it inherits our open descriptors); returns its process id, or -1.
pid_t Spawn(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves no server behind
  // Quiet: the servers' chatter is not the test's output.
  freopen("/dev/null", "w", stdout);
  freopen("/dev/null", "w", stderr);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

void Stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  pid = -1;
}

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
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // -displayfd: the server picks a free display and writes its number, so tests run side by side.
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                   std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24", "-nolisten",
                   "tcp"});
    close(fds[1]);
    ASSERT_GT(xvfb_, 0);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start (is it installed?)";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    sdl_ = true;
    if (GetParam()) {
      wm_ = Spawn({"openbox"});
      ASSERT_GT(wm_, 0);
      // The probe window only asks; its own look-up is what the game uses too.
      SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 10, 10, SDL_WINDOW_HIDDEN);
      ASSERT_NE(probe, nullptr);
      const bool up = Eventually([&] { return HasWindowManager(probe); });
      SDL_DestroyWindow(probe);
      ASSERT_TRUE(up) << "openbox did not start (is it installed?)";
    }
  }
  void TearDown() override {
    display_.reset();
    if (sdl_) SDL_Quit();
    Stop(wm_);
    Stop(xvfb_);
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

INSTANTIATE_TEST_SUITE_P(Desktops, FullScreenOnX, ::testing::Values(false, true),
                         [](const auto& test) {
                           return test.param ? "WithWindowManager" : "WithoutWindowManager";
                         });

}  // namespace
}  // namespace vlm
