// The loop's wait on a real X server (a private Xvfb): it sleeps in poll() on the server
// connection and the sockets, and whatever arrives on either still wakes it at once.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/socket_watch.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "tests/platform/private_x_server.h"

// Last: Xlib's macros (None, Bool ...) would break the headers above.
#include <X11/Xlib.h>

namespace vlm {
namespace {

constexpr int kWindowX = 100, kWindowY = 80;
constexpr uint64_t kDeadlineMs = 1000;

// Stands still for the first ten seconds of real time, then jumps past every deadline. While it
// stands still, neither a deadline nor SDL's periodic read can end a wait: only what arrives on
// the X connection or a socket can, and a wait that misses it ends after ten seconds instead of
// hanging the test.
class StalledClock : public Clock {
 public:
  uint64_t NowMs() override { return std::chrono::steady_clock::now() < until_ ? 0 : 1'000'000; }
  bool Stalled() { return NowMs() == 0; }

 private:
  std::chrono::steady_clock::time_point until_ =
      std::chrono::steady_clock::now() + std::chrono::seconds(10);
};

class WaitOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string server = testing::StartXvfb(xvfb_, 1024, 768);
    ASSERT_FALSE(server.empty()) << "Xvfb did not start (is it installed?)";
    setenv("DISPLAY", server.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    sdl_ = true;
    display_ = std::make_unique<Display>(kWindowX, kWindowY, false);
    display_->Present();  // maps the window, so the pointer can enter it
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    source_ = std::make_unique<SdlEventSource>(clock_, *display_);
    source_->AttachSockets(&sockets_);
    other_ = XOpenDisplay(server.c_str());
    ASSERT_NE(other_, nullptr);
  }
  void TearDown() override {
    if (other_) XCloseDisplay(other_);
    source_.reset();
    display_.reset();
    if (sdl_) SDL_Quit();
    testing::Stop(xvfb_);
  }

  // The next game event, skipping none; nothing when the wait ended without one.
  std::optional<SDL_Event> NextEvent() { return source_->Wait(kDeadlineMs); }

  // The first pointer motion handed out, or nothing if a wait ended without an event.
  std::optional<SDL_Event> NextMotion() {
    for (;;) {
      std::optional<SDL_Event> event = NextEvent();
      if (!event || event->type == SDL_MOUSEMOTION) return event;
    }
  }

  StalledClock clock_;
  SocketWatch sockets_;
  pid_t xvfb_ = -1;
  bool sdl_ = false;
  std::unique_ptr<Display> display_;
  std::unique_ptr<SdlEventSource> source_;
  ::Display* other_ = nullptr;  // a second client of the same server (used by one thread)
};

TEST_F(WaitOnX, HandsOutWhatTheServerSendsWhileItSleeps) {
  // Another client moves the pointer while the game sleeps: the server tells the game's
  // connection, which the wait watches.
  std::thread mover([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    XWarpPointer(other_, 0, DefaultRootWindow(other_), 0, 0, 0, 0, kWindowX + 30, kWindowY + 40);
    XFlush(other_);
  });
  const std::optional<SDL_Event> motion = NextMotion();
  mover.join();
  ASSERT_TRUE(motion.has_value()) << "the pointer's motion never woke the wait";
  EXPECT_TRUE(clock_.Stalled());
  EXPECT_EQ(motion->motion.x, 30);
  EXPECT_EQ(motion->motion.y, 40);
}

TEST_F(WaitOnX, FindsEventsAlreadyReadOffTheConnection) {
  // Warping waits for the server's answer, and the motion it causes is read off the socket with
  // it: poll() alone would never see it.
  SDL_WarpMouseInWindow(display_->Window(), 60, 70);
  const std::optional<SDL_Event> motion = NextMotion();
  ASSERT_TRUE(motion.has_value()) << "the queued motion was missed";
  EXPECT_TRUE(clock_.Stalled());
  EXPECT_EQ(motion->motion.x, 60);
  EXPECT_EQ(motion->motion.y, 70);
}

TEST_F(WaitOnX, WakesForAWatchedSocketAndForQueuedEvents) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  sockets_.Watch(pair[0], POLLIN, [](short) {});
  ASSERT_EQ(write(pair[1], "x", 1), 1);
  EXPECT_FALSE(NextEvent().has_value());
  EXPECT_TRUE(clock_.Stalled()) << "the socket never woke the wait";
  sockets_.Unwatch(pair[0]);
  close(pair[0]);
  close(pair[1]);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&key);
  const std::optional<SDL_Event> event = NextEvent();
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->type, SDL_KEYDOWN);
  EXPECT_TRUE(clock_.Stalled());
}

}  // namespace
}  // namespace vlm
