#include "shell/platform/events.h"

#include <algorithm>

#include "shell/platform/clock.h"
#include "shell/platform/display.h"

namespace vlm {

namespace {

// The longest single sleep; the loop re-checks the clock after it.
constexpr uint64_t kMaxSleepMs = 1000;

void MapPoint(const Display& display, Sint32& x, Sint32& y) {
  const SDL_Point p = WindowToSurface(display.WindowW(), display.WindowH(), x, y);
  x = p.x;
  y = p.y;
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

SdlEventSource::SdlEventSource(Clock& clock, Display& display) : clock_(clock), display_(display) {
  SDL_StartTextInput();
}

std::optional<SDL_Event> SdlEventSource::Wait(uint64_t deadlineMs) {
  for (;;) {
    const uint64_t now = clock_.NowMs();
    if (now >= deadlineMs) return std::nullopt;
    const uint64_t sleep = std::min(deadlineMs - now, kMaxSleepMs);
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(sleep))) continue;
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
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        MapPoint(display_, event.button.x, event.button.y);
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
