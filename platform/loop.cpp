#include "platform/loop.h"

#include <algorithm>
#include <ctime>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/overlay.h"

namespace vlm {

struct Loop::Timer {
  std::string name;
  uint64_t intervalMs;
  bool enabled;
  uint64_t dueMs;
  std::function<void()> callback;
  bool showsChanges = true;
  std::function<bool()> work;  // null: always has work
  bool idle = false;           // had no work when the loop last went to sleep
};

namespace {

// A zero interval would fire on every pass; the shortest interval is one millisecond.
uint64_t SaneInterval(uint64_t ms) {
  return std::max<uint64_t>(ms, 1);
}

// The first of the deadlines due, due + interval, ... that is at or after `ms` (after it when
// `after`).
uint64_t DeadlineFrom(uint64_t due, uint64_t interval, uint64_t ms, bool after) {
  if (due > ms || (due == ms && !after)) return due;
  const uint64_t steps = after ? (ms - due) / interval + 1 : (ms - due + interval - 1) / interval;
  return due + steps * interval;
}

}  // namespace

Loop::Loop(Clock& clock, EventSource& events, Display& display)
    : clock_(clock),
      events_(events),
      display_(display),
      lastPass_(clock.NowMs()),
      lastFrame_(lastPass_) {
  events_.AttachSockets(&sockets_);
}

Loop::~Loop() {
  events_.AttachSockets(nullptr);
}

void Loop::SetFrameHandler(std::function<void(int)> handler) {
  frameHandler_ = std::move(handler);
}

void Loop::SetDrawHandler(std::function<void()> handler) {
  drawHandler_ = std::move(handler);
}

void Loop::SetNextChangeHandler(std::function<uint64_t(uint64_t)> handler) {
  nextChange_ = std::move(handler);
  changeDue_ = pageDue_ = kNoDeadline;
  pageDeadline_ = false;
  display_.MarkChanged();
}

void Loop::SetEventHandler(std::function<void(const SDL_Event&)> handler) {
  eventHandler_ = std::move(handler);
}

void Loop::SetFramesEnabled(bool enabled) {
  if (enabled && !framesEnabled_) {
    lastFrame_ = clock_.NowMs();
    display_.MarkChanged();
  }
  framesEnabled_ = enabled;
}

Loop::Timer* Loop::Find(const std::string& name) const {
  for (const auto& timer : timers_) {
    if (timer->name == name) return timer.get();
  }
  return nullptr;
}

void Loop::AddTimer(const std::string& name, uint64_t intervalMs, bool enabled,
                    std::function<void()> callback, bool showsChanges) {
  const uint64_t interval = SaneInterval(intervalMs);
  const uint64_t due = clock_.NowMs() + interval;
  if (Timer* existing = Find(name)) {
    if (!dispatching_) {
      *existing = Timer{name, interval, enabled, due, std::move(callback), showsChanges, {}, false};
      return;
    }
    // Its callback may be running right now: retire it and add the new one beside it.
    existing->enabled = false;
    existing->name.clear();
  }
  timers_.push_back(std::make_unique<Timer>(
      Timer{name, interval, enabled, due, std::move(callback), showsChanges, {}, false}));
}

void Loop::RemoveTimer(const std::string& name) {
  // A timer removed from inside its own callback must stay alive until the callback returns, so
  // it is only disabled here and dropped when no callback runs.
  if (Timer* timer = Find(name)) {
    timer->enabled = false;
    timer->name.clear();
  }
  if (!dispatching_) {
    std::erase_if(timers_, [](const auto& t) { return t->name.empty(); });
  }
}

void Loop::SetEnabled(const std::string& name, bool enabled) {
  Timer* timer = Find(name);
  if (!timer) return;
  if (enabled && !timer->enabled) timer->dueMs = clock_.NowMs() + timer->intervalMs;
  timer->enabled = enabled;
}

bool Loop::Enabled(const std::string& name) const {
  const Timer* timer = Find(name);
  return timer && timer->enabled;
}

void Loop::SetInterval(const std::string& name, uint64_t intervalMs) {
  Timer* timer = Find(name);
  if (!timer) return;
  timer->intervalMs = SaneInterval(intervalMs);
  timer->dueMs = clock_.NowMs() + timer->intervalMs;
}

void Loop::SetTimerWork(const std::string& name, std::function<bool()> hasWork) {
  if (Timer* timer = Find(name)) timer->work = std::move(hasWork);
}

uint64_t Loop::NowMs() const {
  return clock_.NowMs();
}

uint64_t Loop::FrameAtOrAfter(uint64_t ms) const {
  return DeadlineFrom(lastFrame_ + kFrameIntervalMs, kFrameIntervalMs, ms, false);
}

uint64_t Loop::FrameShowingChangeAt(uint64_t now) const {
  // The frame of this very moment shows the change unless the loop has already passed it.
  return DeadlineFrom(lastFrame_ + kFrameIntervalMs, kFrameIntervalMs, now, lastPass_ >= now);
}

uint64_t Loop::NextFrameDue() const {
  if (!framesEnabled_) return kNoDeadline;
  if (!nextChange_ || drawEveryFrame_) return lastFrame_ + kFrameIntervalMs;
  return std::min(changeDue_, pageDue_);
}

void Loop::WantFrame() {
  if (nextChange_) changeDue_ = std::min(changeDue_, FrameShowingChangeAt(clock_.NowMs()));
}

void Loop::AskNextChange(uint64_t now) {
  changeDue_ = kNoDeadline;
  if (!nextChange_) return;
  uint64_t next = nextChange_(now);
  for (const Overlay* overlay : overlays_) {
    if (!overlay->Closed())
      next = std::min(next, overlay->Animating() ? kEveryFrame : overlay->NextChangeMs(now));
  }
  // A time already reached was shown by this frame.
  if (next != kEveryFrame && next <= now) next = kNoDeadline;
  pageDeadline_ = next != kEveryFrame && next != kNoDeadline;
  pageDue_ = next == kNoDeadline   ? kNoDeadline
             : next == kEveryFrame ? lastFrame_ + kFrameIntervalMs
                                   : FrameAtOrAfter(next);
}

uint64_t Loop::NextWakeMs() {
  // A change marked from outside the loop's own callbacks (a script, a test, the window's
  // picture lost).
  if (display_.Changed() && display_.Ready()) WantFrame();
  uint64_t next = NextFrameDue();
  for (const auto& timer : timers_) {
    if (!timer->enabled) continue;
    timer->idle = timer->work && !timer->work();
    if (!timer->idle) next = std::min(next, timer->dueMs);
  }
  return next;
}

namespace {

// Runs `draw` once for each part of the region with the surface clipped to that part, so that
// only the pixels inside it are painted again.
template <class Draw>
void DrawParts(SDL_Surface* surface, const DirtyRegion& region, const Draw& draw) {
  for (const SDL_Rect& part : region) {
    SDL_SetClipRect(surface, &part);
    draw();
  }
  SDL_SetClipRect(surface, nullptr);
}

}  // namespace

void Loop::RunFrame(uint64_t now, uint64_t due) {
  // The lag counts from the frame before this one on the grid, whether it ran or was left out
  // because it had nothing to do.
  const uint64_t previous = std::max(lastFrame_, due - kFrameIntervalMs);
  const int lag = static_cast<int>(std::max<uint64_t>((now - previous) / kFrameIntervalMs, 1));
  if (frames_ > 0 && now > due + 100) ++lateFrames_;
  ++frames_;
  lastFrame_ = now;
  if (pageDeadline_ && now >= pageDue_) display_.MarkChanged();
  if (frameHandler_) frameHandler_(lag);
  DrawFrame(now);
  AskNextChange(now);
}

void Loop::DrawFrame(uint64_t now) {
  // A dialog opened by the frame handler is drawn from the next frame on.
  const std::vector<Overlay*> open = overlays_;
  // The dialogs' timers and carets move first, so what they change is drawn in this frame.
  for (Overlay* overlay : open) overlay->Tick(now);
  // Nothing is compared afterwards: a frame is drawn because something marked it changed, and
  // only where it was marked. What the frame handler drew itself, a dialog that may change
  // anywhere at any time and one closed since the last frame are drawn and presented whole.
  if (!drawHandler_ || drawEveryFrame_ ||
      std::any_of(open.begin(), open.end(),
                  [](const Overlay* o) { return o->Closed() || o->Animating(); }))
    display_.MarkChanged();
  const bool draw = display_.Changed();
  const DirtyRegion region = draw && display_.Ready() ? display_.TakeDirty() : DirtyRegion{};
  SDL_Surface* surface = display_.Surface();
  if (drawHandler_ && draw && display_.Ready()) DrawParts(surface, region, drawHandler_);
  if (!display_.Ready() || !draw) return;
  DrawParts(surface, region, [&] {
    for (Overlay* overlay : open) {
      if (!overlay->Closed()) overlay->Draw(surface);
    }
  });
  display_.Present(region);
  for (const Overlay* overlay : open)
    if (overlay->Closed()) closedShown_.push_back(overlay);
}

void Loop::RunDue() {
  // Everything due at this moment runs once, earliest deadline first; what a handler makes due
  // again waits for the next pass, so slow handlers cannot starve the input.
  const uint64_t now = clock_.NowMs();
  lastPass_ = now;
  // A timer without work while the loop slept would have fired for nothing at its deadlines.
  for (const auto& timer : timers_) {
    if (timer->enabled && timer->idle && timer->dueMs < now)
      timer->dueMs = DeadlineFrom(timer->dueMs, timer->intervalMs, now, false);
  }
  std::vector<Timer*> fired;
  ++dispatching_;
  while (!quit_ && !quitEventPending_) {
    uint64_t best = kNoDeadline;
    Timer* bestTimer = nullptr;
    bool frame = false;
    const uint64_t due = NextFrameDue();
    if (due <= now && lastFrame_ < now) {
      best = due;
      frame = true;
    }
    for (const auto& timer : timers_) {
      if (!timer->enabled || timer->dueMs > now || timer->dueMs >= best) continue;
      if (std::find(fired.begin(), fired.end(), timer.get()) != fired.end()) continue;
      best = timer->dueMs;
      bestTimer = timer.get();
      frame = false;
    }
    if (frame) {
      RunFrame(now, due);
    } else if (bestTimer) {
      fired.push_back(bestTimer);
      if (bestTimer->work && !bestTimer->work()) {
        bestTimer->dueMs = DeadlineFrom(bestTimer->dueMs, bestTimer->intervalMs, now, true);
        continue;
      }
      bestTimer->dueMs = now + bestTimer->intervalMs;
      if (bestTimer->showsChanges) display_.MarkChanged();
      WantFrame();
      bestTimer->callback();
    } else {
      break;
    }
  }
  --dispatching_;
  if (!dispatching_) std::erase_if(timers_, [](const auto& t) { return t->name.empty(); });
}

void Loop::Dispatch(const SDL_Event& event) {
  // A motion over the page changes only what the frame handler finds changed itself (the hover
  // marks); any other input may change anything.
  if (event.type != SDL_MOUSEMOTION || !overlays_.empty() || !drawHandler_) display_.MarkChanged();
  WantFrame();
  if (!overlays_.empty()) {
    if (event.type == SDL_QUIT) {
      quitEventPending_ = true;
      return;
    }
    Overlay* top = overlays_.back();
    top->HandleEvent(event);
    if (event.type == SDL_MOUSEMOTION && !top->Closed()) {
      display_.SetCursor(top->CursorAt(event.motion.x, event.motion.y));
    }
    return;
  }
  if (eventHandler_) eventHandler_(event);
  if (event.type == SDL_QUIT) quit_ = true;
}

namespace {

// This thread's processor time: what the wake cost, whatever else the machine runs.
uint64_t ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<uint64_t>(t.tv_sec) * 1000000u + static_cast<uint64_t>(t.tv_nsec) / 1000u;
}

}  // namespace

uint64_t Loop::TakeSlowestWakeUs() {
  const uint64_t slowest = slowestWakeUs_;
  slowestWakeUs_ = 0;
  return slowest;
}

void Loop::Step(uint64_t untilMs) {
  std::optional<SDL_Event> event = events_.Wait(std::min(NextWakeMs(), untilMs));
  const uint64_t start = ThreadCpuUs();
  // What arrived on the sockets is handled before the input that came with it.
  if (sockets_.Dispatch(0) > 0) {
    display_.MarkChanged();
    WantFrame();
  }
  if (event) Dispatch(*event);
  if (!quit_) RunDue();
  slowestWakeUs_ = std::max(slowestWakeUs_, ThreadCpuUs() - start);
}

void Loop::Run() {
  while (!quit_) {
    if (quitEventPending_ && overlays_.empty()) {
      quitEventPending_ = false;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      Dispatch(quit);
      break;
    }
    Step();
  }
}

void Loop::RunUntil(uint64_t ms) {
  while (!quit_ && !quitEventPending_ && clock_.NowMs() < ms) Step(ms);
}

void Loop::Quit() {
  quit_ = true;
}

int Loop::RunModal(Overlay& overlay) {
  if (std::find(overlays_.begin(), overlays_.end(), &overlay) != overlays_.end()) {
    return kResultNone;
  }
  overlay.Reopen();
  overlay.OnShow();
  overlays_.push_back(&overlay);
  display_.MarkChanged();
  while (!overlay.Closed() && !quit_ && !quitEventPending_) Step();
  if (!overlay.Closed()) overlay.Close(kResultCancel);
  overlays_.erase(std::find(overlays_.begin(), overlays_.end(), &overlay));
  // Unless a frame was already shown without it, the next one is drawn without it.
  if (std::erase(closedShown_, &overlay) == 0) display_.MarkChanged();
  return overlay.Result();
}

Overlay* Loop::TopOverlay() const {
  return overlays_.empty() ? nullptr : overlays_.back();
}

}  // namespace vlm
