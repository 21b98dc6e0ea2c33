#include "platform/events.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/socket_watch.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/socket_waker.h"
#include "platform/x_connection.h"

namespace vlm {

namespace {

// The longest single sleep; the loop re-checks the clock after it.
constexpr uint64_t kMaxSleepMs = 1000;
// How often the desktop cursor is looked at while the left button is held.
constexpr uint64_t kHeldButtonPollMs = 10;
// On X, SDL reads its events when the connection has something; besides, at the first wake this
// long after its last read (SDL also keeps the screen saver away while it reads), and on every
// wake for this long after a key, when the wait is kept to a frame: an input method answers a
// key press on a connection of its own.
constexpr uint64_t kPumpAtLeastEveryMs = 250;
constexpr uint64_t kAfterInputMs = 250;
constexpr uint64_t kAfterInputSleepMs = 10;

bool TakeQueuedEvent(SDL_Event& event) {
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void MapPoint(const Display& display, Sint32& x, Sint32& y) {
  const SDL_Point p = WindowToSurface(display.WindowW(), display.WindowH(), x, y);
  x = p.x;
  y = p.y;
}

Uint32 SdlDesktopMouse(int* x, int* y) {
  // The game window's own record says whether a button went down on it; only then is the
  // desktop asked where the cursor is.
  if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) return 0;
  return SDL_GetGlobalMouseState(x, y);
}

}  // namespace

bool IsGameEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_QUIT:
      return true;
    default:
      return false;
  }
}

SdlEventSource::SdlEventSource(Clock& clock, Display& display, DesktopMouse desktopMouse)
    : clock_(clock),
      display_(display),
      desktopMouse_(desktopMouse ? std::move(desktopMouse) : DesktopMouse(SdlDesktopMouse)) {
  SDL_StartTextInput();
  auto x = std::make_unique<XConnection>(display_.Window());
  if (x->Valid()) x_ = std::move(x);
}

SdlEventSource::~SdlEventSource() = default;

void SdlEventSource::NoteDesktopMouse() {
  int x = 0, y = 0;
  if (desktopMouse_(&x, &y) & SDL_BUTTON_LMASK) {
    heldAt_ = SDL_Point{x, y};
  } else {
    heldAt_.reset();
  }
}

std::optional<SDL_Event> SdlEventSource::HeldButtonMotion() {
  int x = 0, y = 0;
  const Uint32 buttons = desktopMouse_(&x, &y);
  if (!(buttons & SDL_BUTTON_LMASK)) {
    heldAt_.reset();
    return std::nullopt;
  }
  const bool moved = heldAt_ && (heldAt_->x != x || heldAt_->y != y);
  heldAt_ = SDL_Point{x, y};
  if (!moved) return std::nullopt;
  int windowX = 0, windowY = 0;
  SDL_GetWindowPosition(display_.Window(), &windowX, &windowY);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = SDL_GetWindowID(display_.Window());
  event.motion.state = buttons;
  event.motion.x = x - windowX;
  event.motion.y = y - windowY;
  MapPoint(display_, event.motion.x, event.motion.y);
  return event;
}

SdlEventSource::Woke SdlEventSource::SleepInSdl(SDL_Event& event, uint64_t sleepMs) {
  if (sockets_ && (waker_ || !sockets_->Empty())) {
    if (!waker_) waker_ = std::make_unique<SocketWaker>();
    waker_->Arm(sockets_->PollSet());
  }
  if (!SDL_WaitEventTimeout(&event, static_cast<int>(sleepMs))) return Woke::Nothing;
  if (waker_ && event.type == waker_->EventType()) return Woke::Sockets;
  return Woke::Event;
}

void SdlEventSource::Pump() {
  SDL_PumpEvents();
  lastPumpMs_ = clock_.NowMs();
}

SdlEventSource::Woke SdlEventSource::SleepOnConnection(SDL_Event& event, uint64_t sleepMs) {
  if (TakeQueuedEvent(event)) return Woke::Event;
  const uint64_t now = clock_.NowMs();
  const bool recentInput = lastInputMs_ && now - *lastInputMs_ < kAfterInputMs;
  if (x_->EventsQueued() || recentInput || now - lastPumpMs_ >= kPumpAtLeastEveryMs) {
    Pump();
    if (TakeQueuedEvent(event)) return Woke::Event;
  }
  // The periodic read waits for a wake the frames or timers cause anyway (a wake of its own would
  // cost as much as a frame).
  if (recentInput) sleepMs = std::min(sleepMs, kAfterInputSleepMs);

  std::vector<pollfd>& set = pollSet_;  // kept, so an idle wake allocates nothing
  set.assign(1, pollfd{x_->Fd(), POLLIN, 0});
  if (sockets_ && !sockets_->Empty()) {
    const std::vector<pollfd> watched = sockets_->PollSet();
    set.insert(set.end(), watched.begin(), watched.end());
  }
  const int ready = poll(set.data(), set.size(), static_cast<int>(sleepMs));
  if (ready < 0 && errno == EINTR) {
    Pump();  // a signal: SDL turns an interrupt or a termination into SDL_QUIT
    return TakeQueuedEvent(event) ? Woke::Event : Woke::Nothing;
  }
  if (ready <= 0) return Woke::Nothing;
  if (set[0].revents) {
    Pump();
    if (TakeQueuedEvent(event)) return Woke::Event;
  }
  const bool socketReady =
      std::any_of(set.begin() + 1, set.end(), [](const pollfd& p) { return p.revents != 0; });
  return socketReady ? Woke::Sockets : Woke::Nothing;
}

std::optional<SDL_Event> SdlEventSource::Wait(uint64_t deadlineMs) {
  for (;;) {
    if (std::optional<SDL_Event> held = HeldButtonMotion()) return held;
    const uint64_t now = clock_.NowMs();
    if (now >= deadlineMs) return std::nullopt;
    uint64_t sleep = std::min(deadlineMs - now, kMaxSleepMs);
    // With the button held the cursor is looked at again at least at the frame rate.
    if (heldAt_) sleep = std::min<uint64_t>(sleep, kHeldButtonPollMs);
    SDL_Event event;
    const Woke woke = x_ ? SleepOnConnection(event, sleep) : SleepInSdl(event, sleep);
    if (woke == Woke::Sockets) return std::nullopt;
    if (woke == Woke::Nothing) continue;
    if (event.type == SDL_WINDOWEVENT) {
      // Any change to the window may have wiped its picture: the next frame repaints it, so the
      // loop must look again at what it waits for.
      display_.Invalidate();
      return std::nullopt;
    }
    if (!IsGameEvent(event)) continue;
    switch (event.type) {
      case SDL_MOUSEMOTION: {
        const SDL_Rect box = LetterboxRect(display_.WindowW(), display_.WindowH());
        MapPoint(display_, event.motion.x, event.motion.y);
        if (box.w > 0) {
          event.motion.xrel = event.motion.xrel * kSurfaceWidth / box.w;
          event.motion.yrel = event.motion.yrel * kSurfaceHeight / box.h;
        }
        NoteDesktopMouse();  // SDL reported this position itself
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        MapPoint(display_, event.button.x, event.button.y);
        NoteDesktopMouse();
        break;
      case SDL_MOUSEWHEEL:
        // Positive always means "away from the user" (up), whatever the system's setting.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
          event.wheel.y = -event.wheel.y;
          event.wheel.x = -event.wheel.x;
          event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        }
        break;
      default:
        break;
    }
    // Only the keyboard gets answers on another connection; a mouse sweeping over the window
    // would otherwise keep the loop waking and reading every 10 ms.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT)
      lastInputMs_ = clock_.NowMs();
    return event;
  }
}

}  // namespace vlm
