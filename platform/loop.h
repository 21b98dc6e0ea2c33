// The game's one loop: named timers, the frame cadence and the input events, all timed by one
// Clock and fed by one EventSource.
//
// Frames come at most every 10 ms. The frame handler (the main window's UpdateFrame) gets
// LagCount = the whole 10 ms intervals since the previous frame, at least 1; then, when something
// shown changed, the draw handler draws the page, the loop draws the open overlays on top, oldest
// first, and presents the surface. Both draw only the parts of the surface marked changed
// (Display::Dirty), the surface clipped to each part in turn.
//
// The loop sleeps in EventSource::Wait until the next event or the next deadline (the next frame
// or timer); when a wait ends at a deadline, every timer and the frame that are due run in the
// order of their deadlines. A timer's next deadline counts from when it was enabled or last
// fired; a timer that is late fires once, not once per missed interval.
//
// With a next-change handler (SetNextChangeHandler) frames run only when they may show
// something: after an input, a timer, a message or a change marked on the display, while the
// page or an open dialog says something moves, and at the time it says it next changes. In
// between the loop sleeps; the frames it leaves out are the ones that would have found nothing
// to do, so those it runs keep the 10 ms grid the skipped ones would have kept.
//
// Sockets watched through sockets() are looked at after every wait, and the real event source
// also wakes for them, so a message is handled as soon as it arrives, not at the next frame.
//
// Everything runs on the calling thread; handlers may add, enable and disable timers and open
// nested modal loops (RunModal) from inside any callback.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/socket_watch.h"
#include "platform/next_change.h"

namespace vlm {

class Clock;
class EventSource;
class Display;
class Overlay;

inline constexpr uint64_t kFrameIntervalMs = 10;

class Loop {
 public:
  Loop(Clock& clock, EventSource& events, Display& display);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // The page's frame routine, called with LagCount.
  void SetFrameHandler(std::function<void(int lagCount)> handler);
  // With a draw handler the frame handler only updates, and the draw handler draws the page; a
  // frame in which nothing shown changed (Display::Changed stays false, no open overlay is
  // Animating) is then neither drawn nor presented. An event, a timer whose callback may show
  // something, what arrived on a socket, and a dialog opening or closing mark the whole frame
  // changed; the frame handler may mark parts of it (a sprite that moved), and must mark what a
  // mouse motion over the page changed (no dialog open), which marks nothing itself. The draw
  // handler is called once for each changed part, with the surface's clip rectangle set to it, and
  // must paint every pixel inside the clip rectangle as a whole draw would. Without one, the frame
  // handler draws and every frame is presented whole.
  void SetDrawHandler(std::function<void()> handler);
  // Every frame run, drawn and presented whole, changed or not (the tests compare both ways).
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // Asked after every frame when the page next changes by itself (next_change.h: kEveryFrame,
  // a clock time, or kNoDeadline); the open dialogs answer for themselves (Overlay::
  // NextChangeMs). Without one, every frame runs.
  void SetNextChangeHandler(std::function<uint64_t(uint64_t nowMs)> handler);
  // The page's input handler: every event while no overlay is open (SDL_QUIT included).
  void SetEventHandler(std::function<void(const SDL_Event&)> handler);
  // Frames run only while enabled (the surface is ready); on by default.
  void SetFramesEnabled(bool enabled);
  bool FramesEnabled() const { return framesEnabled_; }

  // Adds (or replaces) a named timer. Its first deadline is intervalMs from now if enabled.
  // A timer whose callback only changes what the frame handler itself finds changed (the frame's
  // own check) is added with showsChanges false, so it does not force a redraw each time.
  void AddTimer(const std::string& name, uint64_t intervalMs, bool enabled,
                std::function<void()> callback, bool showsChanges = true);
  void RemoveTimer(const std::string& name);
  // Enabling a disabled timer restarts its interval from now; enabling an enabled one changes
  // nothing. Unknown names are ignored.
  void SetEnabled(const std::string& name, bool enabled);
  bool Enabled(const std::string& name) const;
  void SetInterval(const std::string& name, uint64_t intervalMs);
  // The timer fires only while `hasWork` says it has something to do; while it says not, the
  // loop neither wakes for it nor calls it, and its deadlines keep their places, so that it fires
  // when it would have fired had it been called all along.
  void SetTimerWork(const std::string& name, std::function<bool()> hasWork);

  // Runs until Quit() or an SDL_QUIT event (handed to the event handler first).
  void Run();
  // Runs until the clock reaches `ms` (or a quit): events, timers and frames as Run.
  void RunUntil(uint64_t ms);
  void Quit();
  bool QuitRequested() const { return quit_; }

  // Shows the overlay modally: a nested loop in which frames and every timer keep going and the
  // page behind keeps being drawn, while input events go only to the top overlay. Returns its
  // result when it closes. A quit (SDL_QUIT or Quit()) during the dialog closes it with
  // kResultCancel; the SDL_QUIT then reaches the page's handler when the outermost loop resumes.
  int RunModal(Overlay& overlay);
  // The topmost open overlay, or null.
  Overlay* TopOverlay() const;
  size_t ModalDepth() const { return overlays_.size(); }

  // The sockets the loop waits on; their callbacks run on this thread after a wait.
  SocketWatch& sockets() { return sockets_; }

  // Frames run so far, and those of them that came more than 100 ms after the one before (a
  // window that froze), by the loop's own clock.
  uint64_t FrameCount() const { return frames_; }
  uint64_t LateFrameCount() const { return lateFrames_; }

  uint64_t NowMs() const;
  // When the loop wakes next by itself (the next frame or timer it waits for): kNoDeadline
  // while nothing moves and no timer has work.
  uint64_t NextWakeMs();
  // The most processor time one wake took (sockets, input, timers and the frame it ran), in
  // microseconds, since the last call; what a frame waited behind. Read by the driver's dump.
  uint64_t TakeSlowestWakeUs();
  Clock& clock() { return clock_; }
  Display& display() { return display_; }

 private:
  struct Timer;
  // One wait for an event or deadline (at most until `untilMs`), and what is due after it.
  void Step(uint64_t untilMs = kNoDeadline);
  void RunDue();
  void RunFrame(uint64_t now, uint64_t due);
  // The frame's drawing: the dialogs' ticks, the changed parts drawn, the present.
  void DrawFrame(uint64_t now);
  void Dispatch(const SDL_Event& event);
  Timer* Find(const std::string& name) const;
  // When the next frame is due; kNoDeadline when none is wanted.
  uint64_t NextFrameDue() const;
  // The frame on the 10 ms grid of the last frame at or after `ms`, and the one that shows a
  // change made now.
  uint64_t FrameAtOrAfter(uint64_t ms) const;
  uint64_t FrameShowingChangeAt(uint64_t now) const;
  // Something changed now that the next frame must look at (an input, a timer, a message).
  void WantFrame();
  // After a frame: what the page and the dialogs want next.
  void AskNextChange(uint64_t now);

  Clock& clock_;
  EventSource& events_;
  Display& display_;
  SocketWatch sockets_;
  std::function<void(int)> frameHandler_;
  std::function<void()> drawHandler_;
  bool drawEveryFrame_ = false;
  std::function<void(const SDL_Event&)> eventHandler_;
  std::function<uint64_t(uint64_t)> nextChange_;
  // The next frame wanted for a change already made, and the one the page and the dialogs asked
  // for (pageDeadline_: a time they named, whose frame is drawn whole); kNoDeadline for none.
  uint64_t changeDue_ = kNoDeadline;
  uint64_t pageDue_ = kNoDeadline;
  bool pageDeadline_ = false;
  // When the loop last ran what was due: frames and timers up to then are done.
  uint64_t lastPass_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Overlay*> overlays_;
  // Dialogs closed before a frame that was then drawn and presented without them.
  std::vector<const Overlay*> closedShown_;
  bool framesEnabled_ = true;
  uint64_t lastFrame_;
  uint64_t frames_ = 0;
  uint64_t lateFrames_ = 0;
  bool quit_ = false;
  bool quitEventPending_ = false;
  int dispatching_ = 0;
  uint64_t slowestWakeUs_ = 0;
};

}  // namespace vlm
