#include "shell/command_line.h"

#include "net/tcp_server.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace vlm {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  line.port = net::kDefaultPort;
  auto fail = [&line](std::string error) {
    line.action = CommandLine::Action::Usage;
    line.error = std::move(error);
    return line;
  };
  bool decided = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--port" || arg.starts_with("--port=")) {
      std::string value;
      if (arg == "--port") {
        if (i + 1 >= args.size()) return fail("--port needs a port number");
        value = args[++i];
      } else {
        value = arg.substr(7);
      }
      const std::optional<uint16_t> port = net::ParsePort(value);
      if (!port) return fail("--port needs a port number from 1 to 65535, not \"" + value + "\"");
      line.port = *port;
      continue;
    }
    CommandLine::Action action;
    if (arg == "--help" || arg == "-h")
      action = CommandLine::Action::Help;
    else if (arg == "--version")
      action = CommandLine::Action::Version;
    else if (arg == "--paths")
      action = CommandLine::Action::Paths;
    else if (arg.starts_with("-"))
      return fail("unknown option \"" + arg + "\"");
    else
      return fail("unexpected argument \"" + arg + "\"");
    if (!decided) line.action = action;
    decided = true;
  }
  return line;
}

std::string UsageText() {
  return "Usage: velmora [--port N] [--paths] [--version] [--help]\n";
}

std::string HelpText() {
  return UsageText() +
         "Velmora, a fantasy castle card game for two to four players: against the computer,\n"
         "in turns at one machine, or over the network.\n"
         "\n"
         "  --port N    play network games on TCP port N (1-65535) instead of 1212;\n"
         "              every machine of a game must use the same port\n"
         "  --paths     print the folders the game reads its pictures from and keeps its\n"
         "              settings, players and scores in, then exit\n"
         "  --version   print the version and exit\n"
         "  --help      print this help and exit\n"
         "\n"
         "See velmora(6) for the files, the environment and the network lobby.\n";
}

std::string VersionText() {
  return std::string("velmora ") + VELMORA_VERSION + "\n";
}

}  // namespace vlm
