#include "platform/events.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/socket_waker.h"
#include "platform/socket_watch.h"

namespace vlm {

namespace {

// The longest single sleep; the loop re-checks the clock after it.
constexpr uint64_t kMaxSleepMs = 1000;
// How often the desktop cursor is looked at while the left button is held.
constexpr uint64_t kHeldButtonPollMs = 10;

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

std::optional<SDL_Event> SdlEventSource::Wait(uint64_t deadlineMs) {
  for (;;) {
    if (std::optional<SDL_Event> held = HeldButtonMotion()) return held;
    const uint64_t now = clock_.NowMs();
    if (now >= deadlineMs) return std::nullopt;
    uint64_t sleep = std::min(deadlineMs - now, kMaxSleepMs);
    // With the button held the cursor is looked at again at least at the frame rate.
    if (heldAt_) sleep = std::min<uint64_t>(sleep, kHeldButtonPollMs);
    if (sockets_ && (waker_ || !sockets_->Empty())) {
      if (!waker_) waker_ = std::make_unique<SocketWaker>();
      waker_->Arm(sockets_->PollSet());
    }
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(sleep))) continue;
    if (waker_ && event.type == waker_->EventType()) return std::nullopt;
    if (event.type == SDL_WINDOWEVENT) {
      // Any change to the window may have wiped its picture: the next frame repaints it.
      display_.Invalidate();
      continue;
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
    return event;
  }
}

}  // namespace vlm
