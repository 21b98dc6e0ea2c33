// The X server connection under SDL's window, when the game runs on X: the loop can then sleep
// in poll() on it (beside the sockets) and let SDL read events only when some arrived.
#pragma once

#include <SDL.h>

namespace vlm {

class XConnection {
 public:
  // Looks up the window's connection; Valid() is false on other video drivers (dummy, Wayland).
  explicit XConnection(SDL_Window* window);
  bool Valid() const { return display_ != nullptr; }
  // The connection's socket, readable when the server sent something.
  int Fd() const { return fd_; }
  // Whether events have already been read off the socket and wait in Xlib's queue, where poll()
  // cannot see them.
  bool EventsQueued();

 private:
  void* display_ = nullptr;  // ::Display*, kept opaque so Xlib's macros stay out of users
  int fd_ = -1;
};

}  // namespace vlm
