// The game: opens the window where it was last closed, starts up, runs the loop, shuts down.
#include <SDL.h>

#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "profiles/settings.h"
#include "shell/Main.h"
#include "shell/platform/message_box.h"
#include "shell/platform/platform.h"

namespace {

std::string ExecutableFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "./";
  SDL_free(base);
  return folder;
}

}  // namespace

int main(int, char**) {
  try {
    vlm::SdlRuntime sdl;
    const std::string folder = ExecutableFolder();
    const vlm::LoadedSettings stored = vlm::LoadSettings(folder);
    vlm::RealPlatform real(stored.EngineX, stored.EngineY, stored.settings.FullScreen);
    vlm::Platform& platform = real.Get();

    vlm::TfMain main(platform, folder, static_cast<uint64_t>(std::time(nullptr)));
    if (auto failure = main.FormCreate()) {
      std::cerr << "velmora: " << *failure << "\n";
      vlm::ShowMessage(platform.loop, *failure);
      return 1;
    }
    platform.loop.Run();
    if (!main.Closed()) main.FormClose();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "velmora: " << e.what() << "\n";
    return 1;
  }
}
