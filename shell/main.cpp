// The game: reads its command line, finds its folders, starts up (the window opens where it was
// last closed), runs the loop, shuts down.
#include <SDL.h>

#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/stale_temporaries.h"
#include "media/media_set.h"
#include "platform/game_folders.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

namespace {

constexpr int kUsageStatus = 2;

void PrintPaths(const vlm::GameFolders& folders) {
  std::cout << "Settings, players and scores (VLM.ini, players.ini, st.dat): "
            << folders.data.string() << "\n"
            << "Pictures: " << folders.media.string() << "\n";
  if (folders.besideExecutable)
    std::cout << "(the game's own folder: it holds Media/ and can be written)\n";
}

}  // namespace

int main(int argc, char** argv) {
  const vlm::CommandLine line =
      vlm::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  using Action = vlm::CommandLine::Action;
  switch (line.action) {
    case Action::Usage:
      std::cerr << "velmora: " << line.error << "\n" << vlm::UsageText();
      return kUsageStatus;
    case Action::Help:
      std::cout << vlm::HelpText();
      return 0;
    case Action::Version:
      std::cout << vlm::VersionText();
      return 0;
    case Action::Paths:
      PrintPaths(vlm::FindGameFolders());
      return 0;
    case Action::Play:
      break;
  }
  const vlm::GameFolders folders = vlm::FindGameFolders();
  if (auto failure = vlm::MakeDataFolder(folders)) {
    std::cerr << "velmora: " << *failure << "\n";
    return 1;
  }
  // A copy killed while it saved left its temporaries behind; a running copy keeps its own.
  vlm::RemoveStaleTemporaries(folders.data);
  try {
    vlm::SdlRuntime sdl;
    // The pictures load while the window opens and the game starts up, which need none of them.
    auto pictures = std::make_unique<vlm::MediaLoading>(folders.media.string());
    // The window stays hidden until the first frame; start-up reads the settings and moves it
    // to its stored place and mode before that.
    vlm::RealPlatform real(0, 0, false);
    vlm::Platform& platform = real.Get();

    vlm::MainWindow main(platform, folders.data.string(),
                         static_cast<uint64_t>(std::time(nullptr)));
    main.UseMediaLoading(std::move(pictures));
    main.SetNetPort(line.port);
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
