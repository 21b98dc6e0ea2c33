#include "platform/sound_library_chatter.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace vlm {

namespace {

extern "C" {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}

// SDL tries ALSA unless told to use another driver.
bool SdlMayUseAlsa() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return !driver || !*driver || std::string_view(driver).find("alsa") != std::string_view::npos;
}

}  // namespace

void SilenceSoundLibraryChatter() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (!SdlMayUseAlsa()) return;
    // The handle is kept: SDL opens the same library later and must find the handler in place.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
      set(IgnoreAlsaError);
  });
}

}  // namespace vlm
