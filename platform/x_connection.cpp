#include "platform/x_connection.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace vlm {

XConnection::XConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  fd_ = ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
}

bool XConnection::EventsQueued() {
#if defined(SDL_VIDEO_DRIVER_X11)
  // Only what Xlib holds already: a look at the socket (or a flush, which looks too) would cost
  // two reads on every wake, and poll() watches the socket anyway. SDL flushes what it asks of
  // the server itself, and every time it reads its events.
  return display_ && XEventsQueued(static_cast<::Display*>(display_), QueuedAlready) > 0;
#else
  return false;
#endif
}

}  // namespace vlm
