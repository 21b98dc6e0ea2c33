// Where the loop's input comes from. Every event handed out is an SDL_Event whose mouse
// coordinates are already pixels of the 800 x 600 surface, whatever the window's size.
//
// The events the game gets: SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
// SDL_MOUSEWHEEL, SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTINPUT and SDL_QUIT. Anything else (window
// exposure, resizing, focus) is handled inside the platform layer and never handed out.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace vlm {

class Clock;
class Display;

// Deadline meaning "no timer or frame is waiting".
inline constexpr uint64_t kNoDeadline = UINT64_MAX;

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Sleeps until the next input event or until the clock reaches deadlineMs, whichever comes
  // first. Returns the event, or nothing when the deadline was reached. Never busy-spins.
  virtual std::optional<SDL_Event> Wait(uint64_t deadlineMs) = 0;
};

// True for the event types listed above.
bool IsGameEvent(const SDL_Event& event);

// The real event source: SDL's event queue, mouse coordinates mapped from the window to the
// surface through the display's letterbox.
class SdlEventSource : public EventSource {
 public:
  SdlEventSource(Clock& clock, Display& display);
  std::optional<SDL_Event> Wait(uint64_t deadlineMs) override;

 private:
  Clock& clock_;
  Display& display_;
};

}  // namespace vlm
