#include "platform/platform.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace vlm {

namespace {

// SDL falls back on drivers that show nothing when no display answers; a game started that way
// would run unseen for ever. They are for headless runs that ask for them by name.
bool ShowsNothingUnasked(const char* driver) {
  if (!driver) return true;
  const std::string_view name(driver);
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || std::string_view(asked).find(name) == std::string_view::npos;
}

}  // namespace

SdlRuntime::SdlRuntime() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
  }
  if (ShowsNothingUnasked(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    throw std::runtime_error(
        "cannot open a window: no display answered (is DISPLAY or WAYLAND_DISPLAY set, and is "
        "its server running?)");
  }
}

SdlRuntime::~SdlRuntime() {
  ShutdownText();
  SDL_Quit();
}

RealPlatform::RealPlatform(int windowX, int windowY, bool fullScreen)
    : display_(windowX, windowY, fullScreen),
      events_(clock_, display_),
      audio_(
          AudioOptions{.openInBackground = true, .recordCues = false, .reportMissingDevice = true}),
      loop_(clock_, events_, display_),
      platform_{clock_, events_, display_, audio_, loop_} {}

}  // namespace vlm
