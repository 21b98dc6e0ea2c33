// Where the loop's input comes from. Every event handed out is an SDL_Event whose mouse
// coordinates are already pixels of the 800 x 600 surface, whatever the window's size.
//
// The events the game gets: SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
// SDL_MOUSEWHEEL, SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTINPUT and SDL_QUIT. Anything else (window
// exposure, resizing, focus) is handled inside the platform layer and never handed out.
#pragma once

#include <SDL.h>
#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/next_change.h"

namespace vlm {

class Clock;
class Display;
class SocketWatch;
class SocketWaker;
class XConnection;

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Sleeps until the next input event, until the clock reaches deadlineMs or until a socket of
  // the attached watch is ready, whichever comes first. Returns the event, or nothing when the
  // deadline was reached, a socket woke it (the loop then runs the socket callbacks) or the
  // window changed (marked on the display). Never busy-spins.
  virtual std::optional<SDL_Event> Wait(uint64_t deadlineMs) = 0;
  // The loop's sockets, which a wait should also wake for (null to detach). A source that
  // cannot wait on them still lets the loop look at them after every wait.
  virtual void AttachSockets(SocketWatch* sockets) { sockets_ = sockets; }

 protected:
  SocketWatch* sockets_ = nullptr;
};

// True for the event types listed above.
bool IsGameEvent(const SDL_Event& event);

// The real event source: SDL's event queue, mouse coordinates mapped from the window to the
// surface through the display's letterbox.
//
// While the left button is held the desktop cursor is watched as well. A window dragged along
// under the pointer keeps the pointer at the same spot of the window, and SDL reports no motion
// that leaves the window-relative position unchanged; so each change of the desktop cursor is
// handed out as a motion of its own, and the drag follows the pointer.
class SdlEventSource : public EventSource {
 public:
  // The buttons held and the cursor's desktop position (SDL's global mouse state by default).
  using DesktopMouse = std::function<Uint32(int* x, int* y)>;
  SdlEventSource(Clock& clock, Display& display, DesktopMouse desktopMouse = {});
  ~SdlEventSource() override;
  std::optional<SDL_Event> Wait(uint64_t deadlineMs) override;

 private:
  // A motion for a desktop cursor that moved while the left button is held, or nothing.
  std::optional<SDL_Event> HeldButtonMotion();
  void NoteDesktopMouse();
  // One sleep of at most sleepMs: in SDL's own wait, or on X in poll() on the server connection
  // and the sockets, so SDL reads the connection only when something arrived.
  enum class Woke { Event, Sockets, Nothing };
  Woke SleepInSdl(SDL_Event& event, uint64_t sleepMs);
  Woke SleepOnConnection(SDL_Event& event, uint64_t sleepMs);
  void Pump();

  Clock& clock_;
  Display& display_;
  DesktopMouse desktopMouse_;
  std::optional<SDL_Point> heldAt_;     // the desktop cursor last seen with the left button held
  std::unique_ptr<SocketWaker> waker_;  // started with the first watched socket (not on X)
  std::unique_ptr<XConnection> x_;      // set when the window is on an X server
  uint64_t lastPumpMs_ = 0;
  std::optional<uint64_t> lastInputMs_;  // the last key handed out
  std::vector<pollfd> pollSet_;
};

}  // namespace vlm
