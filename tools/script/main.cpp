// velmora-script --dir GAMEDIR [--seed S] [--port N] SCRIPT|-
//
// Runs the real game (start-up, frame loop, timers, dialogs, shutdown) on SDL's dummy video and
// audio drivers, with the clock and the input taken from the script. GAMEDIR stands in for the
// executable's folder. A bad command stops the run with "error: line N: ..." and status 2.
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "gamehooks/game_hooks.h"
#include "net/tcp_server.h"
#include "platform/platform.h"
#include "shell/main_window.h"
#include "tools/script/script_runner.h"

namespace {

constexpr int kUsageStatus = 2;

const char kUsage[] = "usage: velmora-script --dir GAMEDIR [--seed S] [--port N] SCRIPT|-\n";

struct Options {
  std::string gameDir;
  std::optional<uint64_t> seed;
  uint16_t port = vlm::net::kDefaultPort;
  std::string script;
};

// Parses the command line; prints the reason and returns nothing when it is not usable.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--dir" || arg == "--seed" || arg == "--port") && i + 1 >= argc) {
      std::cerr << "error: " << arg << " needs a value\n" << kUsage;
      return std::nullopt;
    }
    if (arg == "--dir") {
      options.gameDir = argv[++i];
    } else if (arg == "--port") {
      const std::optional<uint16_t> port = vlm::net::ParsePort(argv[++i]);
      if (!port) {
        std::cerr << "error: --port needs a port number from 1 to 65535, not \"" << argv[i]
                  << "\"\n";
        return std::nullopt;
      }
      options.port = *port;
    } else if (arg == "--seed") {
      const std::string value = argv[++i];
      char* end = nullptr;
      errno = 0;
      const unsigned long long seed = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || errno != 0 || value.front() == '-') {
        std::cerr << "error: --seed needs a whole number, not \"" << value << "\"\n";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (options.script.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
      options.script = arg;
    } else {
      std::cerr << "error: unexpected argument \"" << arg << "\"\n" << kUsage;
      return std::nullopt;
    }
  }
  if (options.gameDir.empty() || options.script.empty()) {
    std::cerr << kUsage;
    return std::nullopt;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(options.gameDir, ec)) {
    std::cerr << "error: " << options.gameDir << " is not a folder\n";
    return std::nullopt;
  }
  return options;
}

// The game's answers to the script's commands that are not input.
class GameHost : public vlm::script::ScriptHost {
 public:
  GameHost(vlm::MainWindow& main, vlm::script::ScriptEvents& events)
      : main_(main), events_(events) {}
  std::string DumpState() override {
    return vlm::DumpMeasuredStateJson(main_, events_.TakeSlowestHeldMs());
  }
  void StartSingle(const std::string& name, int portrait) override {
    vlm::ScriptStartSingle(main_, name, portrait);
  }
  void StartHotseat(int battle, const std::vector<std::pair<std::string, int>>& seats) override {
    vlm::ScriptStartHotseat(main_, battle, seats);
  }
  std::optional<std::string> Deal(int seat, int slot, int cardId) override {
    return vlm::ScriptDeal(main_, seat, slot, cardId);
  }
  std::optional<std::string> Set(int seat, const std::string& field, int value) override {
    return vlm::ScriptSet(main_, seat, field, value);
  }
  bool CloseTopDialog() override { return vlm::ScriptCloseTopDialog(main_); }
  void Host(int seats, int battle, const std::string& name, int portrait) override {
    vlm::ScriptHost(main_, seats, battle, name, portrait);
  }
  void Join(const std::string& address, int seats, int battle, const std::string& name,
            int portrait) override {
    vlm::ScriptJoin(main_, address, seats, battle, name, portrait);
  }
  void Rejoin() override { vlm::ScriptRejoin(main_); }

 private:
  vlm::MainWindow& main_;
  vlm::script::ScriptEvents& events_;
};

std::string FolderWithSeparator(const std::string& dir) {
  std::string folder = std::filesystem::absolute(dir).lexically_normal().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

int Run(const Options& options, vlm::script::LineSource& lines) {
  // Headless whatever the environment says.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string here = std::filesystem::current_path().string();

  vlm::SdlRuntime sdl;
  vlm::ManualClock clock;
  vlm::Display display(0, 0, false);
  vlm::script::ScriptEvents events(clock, display, lines, here, std::cout);
  vlm::Audio audio(vlm::AudioOptions{.openDevice = false, .waitForKlik = false});
  vlm::Loop loop(clock, events, display);
  vlm::Platform platform{clock, events, display, audio, loop};

  const uint64_t seed = options.seed.value_or(static_cast<uint64_t>(std::time(nullptr)));
  vlm::MainWindow main(platform, FolderWithSeparator(options.gameDir), seed);
  main.SetNetPort(options.port);
  GameHost host(main, events);
  events.SetHost(&host);
  if (auto failure = main.StartUp()) {
    std::cerr << "velmora-script: " << *failure << "\n";
    return 1;
  }
  loop.Run();
  if (!main.Closed()) main.ShutDown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return kUsageStatus;
  try {
    if (options->script == "-") {
      vlm::script::StreamLines lines(std::cin);
      return Run(*options, lines);
    }
    // A script file is checked whole before the game starts, so a typo near its end costs
    // nothing.
    std::ifstream in(options->script);
    if (!in) {
      std::cerr << "error: cannot read " << options->script << "\n";
      return kUsageStatus;
    }
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    vlm::script::CheckScript(all);
    vlm::script::VectorLines lines(std::move(all));
    return Run(*options, lines);
  } catch (const vlm::script::ScriptError& e) {
    std::cerr << "error: line " << e.line() << ": " << e.what() << "\n";
    return kUsageStatus;
  } catch (const std::exception& e) {
    std::cerr << "velmora-script: " << e.what() << "\n";
    return 1;
  }
}
