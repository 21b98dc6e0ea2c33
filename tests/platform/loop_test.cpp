#include "platform/loop.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <functional>
#include <string>
#include <vector>

#include "base/socket_watch.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/overlay.h"
#include "tests/platform/sdl_env.h"

namespace vlm {
namespace {

using testing::KeyEvent;
using testing::MouseEvent;
using testing::TimelineEvents;

// What happened, and when, in the order it happened.
struct Log {
  std::vector<std::string> entries;
  void Add(ManualClock& clock, const std::string& what) {
    entries.push_back(std::to_string(clock.NowMs()) + " " + what);
  }
  bool Has(const std::string& entry) const {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }
  int Count(const std::string& suffix) const {
    int n = 0;
    for (const auto& e : entries) n += e.ends_with(suffix);
    return n;
  }
};

class LoopTest : public testing::SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    loop_ = std::make_unique<Loop>(clock, events, display());
    loop_->SetFrameHandler([this](int lag) { log.Add(clock, "frame " + std::to_string(lag)); });
    loop_->SetEventHandler([this](const SDL_Event& e) { log.Add(clock, "page " + Name(e)); });
  }
  void TearDown() override {
    loop_.reset();
    SdlTest::TearDown();
  }
  static std::string Name(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        return "quit";
      case SDL_KEYDOWN:
        return "key";
      case SDL_MOUSEBUTTONDOWN:
        return "down";
      default:
        return "other";
    }
  }
  Loop& loop() { return *loop_; }

  ManualClock clock;
  TimelineEvents events{clock};
  Log log;

 private:
  std::unique_ptr<Loop> loop_;
};

TEST_F(LoopTest, FramesAndTimersRunInDeadlineOrder) {
  loop().AddTimer("build", 100, true, [&] { log.Add(clock, "build"); });
  loop().AddTimer("score", 25, true, [&] { log.Add(clock, "score"); });
  events.QuitAt(105);
  loop().Run();

  // Frames every 10 ms with lag 1; "score" at 25, 50, 75, 100. At equal deadlines the frame is
  // drawn first, then the timers in the order they were added.
  const std::vector<std::string> wanted = {
      "10 frame 1",  "20 frame 1", "25 score",   "30 frame 1",   "40 frame 1", "50 frame 1",
      "50 score",    "60 frame 1", "70 frame 1", "75 score",     "80 frame 1", "90 frame 1",
      "100 frame 1", "100 build",  "100 score",  "105 page quit"};
  EXPECT_EQ(log.entries, wanted);
}

// With a draw handler, a frame is drawn (and presented) only after something marked it changed:
// an event, a timer that shows changes, a dialog opening or closing, the display itself; the
// updates still run every 10 ms.
TEST_F(LoopTest, OnlyFramesWithSomethingChangedAreDrawn) {
  int updates = 0;
  loop().SetFrameHandler([&](int) { ++updates; });
  loop().SetDrawHandler([&] { log.Add(clock, "draw"); });
  loop().AddTimer(
      "quiet", 25, true, [] {}, false);
  loop().AddTimer("chat", 100, true, [] {});
  events.At(53, KeyEvent(SDLK_a));
  events.QuitAt(145);
  loop().Run();
  EXPECT_GE(updates, 14);
  // The first frame (nothing shown yet), the frame after the key, the frame after the chat timer
  // (due with the frame at 100, it runs after it); the quiet timer never forces one.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"10 draw", "53 page key", "60 draw", "110 draw",
                                                   "145 page quit"}));
}

// A frame whose handler marked only parts of the surface draws the page and the dialogs once per
// part, clipped to it, and leaves the surface unclipped afterwards; an animating dialog, and one
// closed since the frame before, draw everything; after a dialog closed without a frame to show it
// the next frame is drawn whole.
TEST_F(LoopTest, ChangedPartsAreDrawnClippedToThemselves) {
  SDL_Surface* surface = display().Surface();
  auto clip = [&] {
    SDL_Rect r;
    SDL_GetClipRect(surface, &r);
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
  };
  struct StillDialog : Overlay {
    std::function<void()> draw;
    bool animating = false;
    const char* ClassName() const override { return "still"; }
    void Draw(SDL_Surface*) override { draw(); }
    void HandleEvent(const SDL_Event&) override {}
    bool Animating() const override { return animating; }
  } dialog;
  dialog.draw = [&] { log.Add(clock, "dialog " + clip()); };
  loop().SetDrawHandler([&] { log.Add(clock, "draw " + clip()); });
  loop().SetFrameHandler([&](int) {
    const uint64_t now = clock.NowMs();
    if (now == 20 || now == 60) {
      display().MarkChanged({10, 10, 5, 5});
      display().MarkChanged({100, 100, 5, 5});
    }
    if (now == 70) dialog.animating = true;
    if (now == 80) {
      dialog.Close(kResultOk);
      dialog.animating = false;
    }
  });
  loop().AddTimer("open", 40, true, [&] {
    loop().SetEnabled("open", false);
    loop().RunModal(dialog);
  });
  loop().AddTimer("again", 100, true, [&] {
    loop().SetEnabled("again", false);
    loop().RunModal(dialog);
  });
  loop().AddTimer(
      "shut", 135, true,
      [&] {
        loop().SetEnabled("shut", false);
        dialog.Close(kResultOk);
      },
      false);
  events.QuitAt(145);
  loop().Run();
  const std::vector<std::string> wanted = {
      "10 draw 0,0 800x600",                             // the first frame
      "20 draw 10,10 5x5",    "20 draw 100,100 5x5",     // two parts
      "50 draw 0,0 800x600",  "50 dialog 0,0 800x600",   // opened
      "60 draw 10,10 5x5",    "60 draw 100,100 5x5",     // two parts under the dialog
      "60 dialog 10,10 5x5",  "60 dialog 100,100 5x5",   //
      "70 draw 0,0 800x600",  "70 dialog 0,0 800x600",   // animating
      "80 draw 0,0 800x600",                             // closed in this frame
      "110 draw 0,0 800x600", "110 dialog 0,0 800x600",  // opened again
      "140 draw 0,0 800x600",                            // closed by a timer before
      "145 page quit"};
  EXPECT_EQ(log.entries, wanted);
  EXPECT_EQ(clip(), "0,0 800x600");
}

TEST_F(LoopTest, LagCountsWholeIntervalsSinceThePreviousFrame) {
  events.StallUntil(35);  // busy until 35: the frame due at 10 comes late
  events.StallUntil(44);  // 9 ms after it: no frame yet
  events.At(50, MouseEvent(SDL_MOUSEMOTION, 1, 1));
  events.StallUntil(100);
  events.QuitAt(101);
  loop().Run();
  const std::vector<std::string> wanted = {"35 frame 3", "45 frame 1", "50 page other",
                                           "100 frame 5", "101 page quit"};
  EXPECT_EQ(log.entries, wanted);
}

TEST_F(LoopTest, TimersCountFromEnablingAndStopWhenDisabled) {
  loop().AddTimer("play_again", 1500, false, [&] { log.Add(clock, "again"); });
  loop().AddTimer("chat", 300, true, [&] {
    log.Add(clock, "chat");
    loop().SetEnabled("chat", false);  // one-shot, switched off from its own callback
  });
  loop().AddTimer("kick", 200, true, [&] {
    loop().SetEnabled("kick", false);
    loop().SetEnabled("play_again", true);
    loop().SetEnabled("play_again", true);  // enabling twice does not restart it
  });
  events.QuitAt(2000);
  loop().Run();

  EXPECT_EQ(log.Count(" chat"), 1);
  EXPECT_TRUE(log.Has("300 chat"));
  EXPECT_EQ(log.Count(" again"), 1);
  EXPECT_TRUE(log.Has("1700 again"));
  EXPECT_FALSE(loop().Enabled("chat"));
  EXPECT_TRUE(loop().Enabled("play_again"));
  EXPECT_FALSE(loop().Enabled("no such timer"));
}

TEST_F(LoopTest, TimerMayRemoveOrReplaceItselfWhileRunning) {
  int fired = 0;
  loop().AddTimer("once", 50, true, [&] {
    ++fired;
    loop().RemoveTimer("once");
  });
  loop().AddTimer("swap", 30, true,
                  [&] { loop().AddTimer("swap", 400, true, [&] { log.Add(clock, "swapped"); }); });
  events.QuitAt(500);
  loop().Run();
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(log.Has("430 swapped"));
}

TEST_F(LoopTest, WaitsForTheNextDeadlineInsteadOfSpinning) {
  loop().SetFramesEnabled(false);
  loop().AddTimer("score", 1000, true, [] {});
  events.QuitAt(3000);
  loop().Run();
  // One wait per timer deadline plus the one that got the quit.
  EXPECT_LE(events.waits, 4);
  EXPECT_EQ(log.Count("frame 1"), 0);
}

// With a next-change handler the loop runs a frame only where one may show something: after an
// input, a timer or a change marked on the display, while the page says something moves, and at
// the time the page names; each stays on the 10 ms grid the left-out frames would have kept, and
// its lag counts from the grid. In between it asks for no wake at all.
TEST_F(LoopTest, FramesRunOnlyWhenThePageOrAnInputCanChangeSomething) {
  uint64_t next = kNoDeadline;  // what the page says after each frame
  loop().SetNextChangeHandler([&](uint64_t) { return next; });
  loop().SetDrawHandler([&] { log.Add(clock, "draw"); });
  auto once = [&](const char* name, uint64_t at, uint64_t answer) {
    loop().AddTimer(
        name, at, true,
        [&, name, answer] {
          loop().SetEnabled(name, false);
          next = answer;
        },
        false);
  };
  once("moves", 200, kEveryFrame);
  once("stops", 250, 400);  // a countdown's next second
  once("still", 420, kNoDeadline);
  events.At(53, KeyEvent(SDLK_a));
  events.StallUntil(75);  // the loop is busy: the input's frame comes late
  events.QuitAt(1000);

  loop().RunUntil(180);
  EXPECT_EQ(loop().NextWakeMs(), 200u);  // only the timer
  loop().RunUntil(240);
  EXPECT_EQ(loop().NextWakeMs(), 245u);  // something moves
  loop().RunUntil(350);
  EXPECT_EQ(loop().NextWakeMs(), 405u);  // the named time, on the grid
  loop().RunUntil(500);
  EXPECT_EQ(loop().NextWakeMs(), kNoDeadline);
  const std::vector<std::string> wanted = {
      "10 frame 1",  "10 draw",                 // the first frame (nothing shown yet)
      "53 page key", "75 frame 2",  "75 draw",  // the input's, due at 60
      "205 frame 1",                            // the timer's: nothing to draw
      "215 frame 1", "225 frame 1", "235 frame 1", "245 frame 1", "255 frame 1",  // moving
      "405 frame 1", "405 draw",  // the named time, drawn whole
      "425 frame 1"};             // the timer's
  EXPECT_EQ(log.entries, wanted);
  EXPECT_EQ(loop().LateFrameCount(), 0u);
}

// A timer with no work is neither called nor waited for, and keeps its beat: given work, it
// fires where it would have fired all along.
TEST_F(LoopTest, TimerWithoutWorkKeepsItsBeatWithoutWaking) {
  loop().SetFramesEnabled(false);
  bool work = false;
  loop().AddTimer("build", 100, true, [&] { log.Add(clock, "build"); });
  loop().SetTimerWork("build", [&] { return work; });
  loop().AddTimer("give", 250, true, [&] {
    loop().SetEnabled("give", false);
    work = true;
  });
  loop().AddTimer("take", 520, true, [&] {
    loop().SetEnabled("take", false);
    work = false;
  });
  events.At(130, KeyEvent(SDLK_a));
  events.QuitAt(1000);
  loop().Run();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"130 page key", "300 build", "400 build",
                                                   "500 build", "1000 page quit"}));
  // Waits: at most one per timer deadline with work, the input, the two others and the quit.
  EXPECT_LE(events.waits, 8);
}

// A dialog that records what reaches it and closes on a key.
class ProbeDialog : public Overlay {
 public:
  explicit ProbeDialog(Log& log, ManualClock& clock) : log_(log), clock_(clock) {}
  const char* ClassName() const override { return "TdProbe"; }
  void Draw(SDL_Surface*) override { log_.Add(clock_, "draw probe"); }
  void HandleEvent(const SDL_Event& e) override {
    log_.Add(clock_, e.type == SDL_KEYDOWN ? "probe key" : "probe other");
    if (e.type == SDL_KEYDOWN) Close(kResultOk);
  }
  Cursor CursorAt(int, int) const override { return Cursor::Hand; }

 private:
  Log& log_;
  ManualClock& clock_;
};

TEST_F(LoopTest, ModalDialogKeepsFramesAndTimersGoingAndTakesTheInput) {
  ProbeDialog dialog(log, clock);
  int result = -1;
  loop().AddTimer("build", 100, true, [&] { log.Add(clock, "build"); });
  loop().AddTimer("open", 50, true, [&] {
    loop().SetEnabled("open", false);
    EXPECT_EQ(loop().ModalDepth(), 0u);
    result = loop().RunModal(dialog);
    log.Add(clock, "closed");
  });
  events.At(120, MouseEvent(SDL_MOUSEMOTION, 5, 5));
  events.At(250, KeyEvent(SDLK_RETURN));
  events.At(300, KeyEvent(SDLK_RETURN));
  events.QuitAt(310);
  loop().Run();

  EXPECT_EQ(result, kResultOk);
  EXPECT_TRUE(log.Has("60 frame 1"));
  EXPECT_TRUE(log.Has("60 draw probe"));  // drawn over the page's frame
  EXPECT_TRUE(log.Has("200 build"));      // timers keep firing behind the dialog
  EXPECT_TRUE(log.Has("120 probe other"));
  EXPECT_TRUE(log.Has("250 probe key"));
  EXPECT_TRUE(log.Has("250 closed"));
  EXPECT_TRUE(log.Has("300 page key"));  // after it closed, the page has the keys again
  EXPECT_EQ(log.Count("page key"), 1);
  EXPECT_FALSE(log.Has("260 draw probe"));
  EXPECT_EQ(display().CurrentCursor(), Cursor::Hand);
  EXPECT_EQ(loop().TopOverlay(), nullptr);
}

TEST_F(LoopTest, DialogsStackAndOnlyTheTopOneGetsEvents) {
  ProbeDialog outer(log, clock), inner(log, clock);
  std::vector<const char*> tops;
  loop().AddTimer("open", 20, true, [&] {
    loop().SetEnabled("open", false);
    loop().RunModal(outer);
  });
  loop().AddTimer("nested", 40, true, [&] {
    loop().SetEnabled("nested", false);
    EXPECT_EQ(loop().TopOverlay(), &outer);
    loop().RunModal(inner);
    tops.push_back(loop().TopOverlay() ? "outer" : "none");
  });
  events.At(60, KeyEvent(SDLK_RETURN));  // closes inner
  events.At(70, KeyEvent(SDLK_RETURN));  // closes outer
  events.QuitAt(80);
  loop().Run();
  EXPECT_EQ(tops, std::vector<const char*>{"outer"});
  EXPECT_EQ(log.Count("probe key"), 2);
  EXPECT_EQ(log.Count("page key"), 0);
  EXPECT_TRUE(log.Has("50 draw probe"));
}

TEST_F(LoopTest, QuitDuringDialogCancelsItThenReachesThePage) {
  ProbeDialog dialog(log, clock);
  int result = -1;
  loop().AddTimer("open", 20, true, [&] {
    loop().SetEnabled("open", false);
    result = loop().RunModal(dialog);
    log.Add(clock, "closed");
  });
  events.QuitAt(45);
  events.At(1000, KeyEvent(SDLK_RETURN));  // never read: the loop has ended
  loop().Run();
  EXPECT_EQ(result, kResultCancel);
  EXPECT_EQ(log.entries.back(), "45 page quit");
  EXPECT_TRUE(log.Has("45 closed"));
  EXPECT_FALSE(log.Has("50 frame 1"));
}

TEST_F(LoopTest, QuitFromAHandlerEndsTheLoop) {
  loop().AddTimer("close", 30, true, [&] { loop().Quit(); });
  events.At(1000, KeyEvent(SDLK_RETURN));
  loop().Run();
  EXPECT_EQ(log.entries.back(), "30 frame 1");
  EXPECT_EQ(clock.NowMs(), 30u);
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

// Both ends of a local stream socket, closed at the end of the test.
struct SocketPair {
  SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fd), 0); }
  ~SocketPair() {
    close(fd[0]);
    close(fd[1]);
  }
  int fd[2] = {-1, -1};
};

TEST_F(LoopTest, SocketsAreHandledAfterEveryWaitBeforeTheInput) {
  SocketPair pair;
  ASSERT_EQ(write(pair.fd[1], "x", 1), 1);
  loop().sockets().Watch(pair.fd[0], POLLIN, [&](short) {
    char c;
    while (read(pair.fd[0], &c, 1) == 1) log.Add(clock, "socket");
  });
  events.At(5, KeyEvent(SDLK_RETURN));
  events.QuitAt(20);
  loop().Run();
  ASSERT_GE(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[0], "5 socket");
  EXPECT_EQ(log.entries[1], "5 page key");
  EXPECT_EQ(log.Count("socket"), 1);
}

// The real event source: a byte on a watched socket ends a wait whose deadline is far away, and
// a watch that no longer holds the socket leaves the wait to its deadline.
class RealWaitTest : public testing::SdlTest {};

TEST_F(RealWaitTest, ReadySocketWakesTheWaitLongBeforeItsDeadline) {
  SdlClock clock;
  SdlEventSource source(clock, display());
  SocketWatch watch;
  source.AttachSockets(&watch);
  SocketPair pair;
  bool ran = false;
  watch.Watch(pair.fd[0], POLLIN, [&](short) { ran = true; });

  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    [[maybe_unused]] ssize_t n = write(pair.fd[1], "x", 1);
  });
  const uint64_t start = clock.NowMs();
  // Any SDL event the dummy driver produces may end a wait early; only the socket ends them all.
  while (watch.Dispatch(0) == 0 && clock.NowMs() - start < 20000) source.Wait(start + 20000);
  writer.join();
  EXPECT_TRUE(ran);
  EXPECT_LT(clock.NowMs() - start, 10000u);
  source.AttachSockets(nullptr);
}

}  // namespace
}  // namespace vlm
