#include "platform/clock.h"

#include <SDL.h>

namespace vlm {

uint64_t SdlClock::NowMs() {
  return SDL_GetTicks64();
}

}  // namespace vlm
