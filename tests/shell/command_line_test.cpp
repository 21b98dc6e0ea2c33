// The game's options: the port, the three that print and exit, and usage errors.
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, OptionsChooseWhatTheRunDoes) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    uint16_t port;
  };
  const Case cases[] = {
      {{}, Action::Play, 1212},
      {{"--port", "4000"}, Action::Play, 4000},
      {{"--port=65535"}, Action::Play, 65535},
      {{"--help"}, Action::Help, 1212},
      {{"-h"}, Action::Help, 1212},
      {{"--version"}, Action::Version, 1212},
      {{"--port", "2000", "--paths"}, Action::Paths, 2000},
      // The first of the printing options wins.
      {{"--version", "--help"}, Action::Version, 1212},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << line.error;
    EXPECT_EQ(line.port, c.port);
  }
}

TEST(CommandLineTest, BadArgumentsAreUsageErrorsThatSayWhatWasWrong) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"-x"}, "unknown option \"-x\""},
      {{"game.ini"}, "unexpected argument \"game.ini\""},
      {{"--port"}, "--port needs a port number"},
      {{"--port", "0"}, "not \"0\""},
      {{"--port", "65536"}, "not \"65536\""},
      {{"--port=12ab"}, "not \"12ab\""},
      {{"--help", "--bogus"}, "unknown option \"--bogus\""},
  };
  for (const auto& [args, error] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, Action::Usage);
    EXPECT_NE(line.error.find(error), std::string::npos) << line.error;
  }
}

TEST(CommandLineTest, TheHelpNamesEveryOption) {
  const std::string help = HelpText();
  for (const char* option : {"--port N", "--paths", "--version", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_EQ(help.rfind(UsageText(), 0), 0u);
}

}  // namespace
}  // namespace vlm
