// The platform pieces the main window works with, bundled, and the SDL start-up that they need.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/loop.h"

namespace vlm {

struct Platform {
  Clock& clock;
  EventSource& events;
  Display& display;
  Audio& audio;
  Loop& loop;
};

// SDL and SDL_ttf initialised for the life of the object. Throws std::runtime_error
// with SDL's reason when video cannot start, and when no display answered and SDL fell back on
// a driver that shows nothing (offscreen, dummy) that SDL_VIDEODRIVER did not ask for.
class SdlRuntime {
 public:
  SdlRuntime();
  ~SdlRuntime();
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
};

// The real platform: SDL clock and events, the window at (x, y), audio through the sound device.
// Create it after SdlRuntime.
class RealPlatform {
 public:
  RealPlatform(int windowX, int windowY, bool fullScreen);
  Platform& Get() { return platform_; }

 private:
  SdlClock clock_;
  Display display_;
  SdlEventSource events_;
  Audio audio_;
  Loop loop_;
  Platform platform_;
};

}  // namespace vlm
