// Starting a window manager on a private X server and waiting until it really manages windows.
// A window manager names itself on the root window before it is ready: a window mapped in that
// moment can be lost, its map request taken and never carried out, and SDL then waits for ever
// to see it shown. So a probe window of our own is mapped (again and again) until the window
// manager has taken it into a frame of its own and shows it.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/platform/private_x_server.h"

namespace vlm::testing {

// Whether the window manager on `display` manages a window within twenty seconds.
inline bool WindowManagerMapsWindows(const std::string& display) {
  ::Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool shown = false;
  while (!shown && std::chrono::steady_clock::now() < until) {
    XUnmapWindow(x, probe);
    XMapWindow(x, probe);
    XSync(x, False);
    for (int i = 0; i < 25 && !shown; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      XWindowAttributes a;
      Window root = 0, parent = 0, *children = nullptr;
      unsigned count = 0;
      const bool framed = XQueryTree(x, probe, &root, &parent, &children, &count) && parent != root;
      if (children) XFree(children);
      shown = framed && XGetWindowAttributes(x, probe, &a) && a.map_state == IsViewable;
    }
  }
  XDestroyWindow(x, probe);
  XCloseDisplay(x);
  return shown;
}

// Starts the window manager `program` and waits until it maps windows; -1 when it does not.
inline pid_t StartWindowManager(const std::string& program, const std::string& display) {
  pid_t pid = Spawn({program});
  if (pid > 0 && !WindowManagerMapsWindows(display)) Stop(pid);
  return pid;
}

}  // namespace vlm::testing
