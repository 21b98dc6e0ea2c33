#include "platform/window_manager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace vlm {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int IgnoreXError(::Display*, XErrorEvent*) {
  return 0;
}

// The window named by `holder`'s _NET_SUPPORTING_WM_CHECK property, or None.
Window SupportingWindow(::Display* display, Window holder, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, holder, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      data && type == XA_WINDOW && format == 32 && count == 1) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return named;
}

}  // namespace
#endif

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return true;
  ::Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  const Window root = DefaultRootWindow(display);
  // A window manager names a window of its own on the root, and that window names itself; one
  // that has gone leaves the root's entry behind, naming a window that no longer exists (the
  // error that look-up raises must not end the program).
  XSync(display, False);
  auto* previous = XSetErrorHandler(IgnoreXError);
  const Window wm = SupportingWindow(display, root, check);
  const bool alive = wm != None && SupportingWindow(display, wm, check) == wm;
  XSync(display, False);
  XSetErrorHandler(previous);
  return alive;
#else
  (void)window;
  return true;
#endif
}

}  // namespace vlm
