// The game: starts up (the window opens where it was last closed), runs the loop, shuts down.
#include <SDL.h>

#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "net/tcp_server.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/main_window.h"

namespace {

std::string ExecutableFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "./";
  SDL_free(base);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  uint16_t port = vlm::net::kDefaultPort;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::optional<uint16_t> parsed;
    if (arg == "--port" && i + 1 < argc) parsed = vlm::net::ParsePort(argv[++i]);
    if (!parsed) {
      std::cerr << "usage: velmora [--port N]   (N: the network port, 1-65535, 1212 by default)\n";
      return 2;
    }
    port = *parsed;
  }
  try {
    vlm::SdlRuntime sdl;
    // The window stays hidden until the first frame; start-up reads the settings and moves it
    // to its stored place and mode before that.
    vlm::RealPlatform real(0, 0, false);
    vlm::Platform& platform = real.Get();

    vlm::MainWindow main(platform, ExecutableFolder(), static_cast<uint64_t>(std::time(nullptr)));
    main.SetNetPort(port);
    if (auto failure = main.StartUp()) {
      std::cerr << "velmora: " << *failure << "\n";
      vlm::ShowMessage(platform.loop, *failure);
      return 1;
    }
    platform.loop.Run();
    if (!main.Closed()) main.ShutDown();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "velmora: " << e.what() << "\n";
    return 1;
  }
}
