#include "platform/platform.h"

#include <stdexcept>
#include <string>

#include "platform/text.h"

namespace vlm {

SdlRuntime::SdlRuntime() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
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
