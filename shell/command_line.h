// The game's command line: velmora [--port N] [--paths] [--version] [--help].
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

struct CommandLine {
  enum class Action { Play, Help, Version, Paths, Usage };
  Action action = Action::Play;
  uint16_t port = 1212;
  std::string error;  // for Usage: what was wrong
};

// The arguments after the program's name. "--port N" and "--port=N" both work; the first of
// --help, --version and --paths decides what the run does; anything else is a usage error.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The texts printed for --help (on standard output) and for a usage error (on standard error,
// after the error).
std::string HelpText();
std::string UsageText();
std::string VersionText();

}  // namespace vlm
