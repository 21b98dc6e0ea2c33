#include "net/lobby_config.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit/temp_folder.h"

namespace vlm {
namespace {

TEST(LobbyConfig, BuiltInParameters) {
  const LobbyConfig config = BuiltInLobbyConfig();
  EXPECT_EQ(config.Host, "127.0.0.1");
  EXPECT_EQ(config.Port, 3307u);
  EXPECT_EQ(config.User, "velmora_lobby");
  EXPECT_EQ(config.Database, "velmora");
  EXPECT_FALSE(config.Password.empty());
  EXPECT_GE(config.ConnectTimeoutSeconds, 1u);
  EXPECT_LE(config.ConnectTimeoutSeconds, 10u);
  EXPECT_GE(config.ReadTimeoutSeconds, 1u);
  EXPECT_LE(config.ReadTimeoutSeconds, 10u);
}

TEST(LobbyConfig, LobbySectionOverridesWhatItHolds) {
  const LobbyConfig builtIn = BuiltInLobbyConfig();
  struct Case {
    const char* ini;
    LobbyConfig expected;
  };
  auto with = [&](auto change) {
    LobbyConfig c = builtIn;
    change(c);
    return c;
  };
  const Case cases[] = {
      {"", builtIn},
      {"[General]\nSound=0\nHost=elsewhere\n", builtIn},
      {"[Lobby]\nHost=192.168.1.20\n", with([](LobbyConfig& c) { c.Host = "192.168.1.20"; })},
      {"[lobby]\nhost=castle.lan\nport=3310\n", with([](LobbyConfig& c) {
         c.Host = "castle.lan";
         c.Port = 3310;
       })},
      {"[Lobby]\nUser=guest\nPassword=\nDatabase=vlm2\n", with([](LobbyConfig& c) {
         c.User = "guest";
         c.Password = "";
         c.Database = "vlm2";
       })},
      {"[Lobby]\nHost=\nUser=\nDatabase=\n", builtIn},
      {"[Lobby]\nPort=0x0CEA\n", with([](LobbyConfig& c) { c.Port = 3306; })},
      {"[Lobby]\nPort=abc\n", builtIn},
      {"[Lobby]\nPort=0\n", builtIn},
      {"[Lobby]\nPort=70000\n", builtIn},
      {"[Lobby]\nPort=-5\n", builtIn},
  };
  for (const Case& c : cases) {
    testing::TempFolder folder;
    if (*c.ini) folder.Write("VLM.ini", c.ini);
    const LobbyConfig got = LoadLobbyConfig(folder.path());
    EXPECT_EQ(got.Host, c.expected.Host) << c.ini;
    EXPECT_EQ(got.Port, c.expected.Port) << c.ini;
    EXPECT_EQ(got.User, c.expected.User) << c.ini;
    EXPECT_EQ(got.Password, c.expected.Password) << c.ini;
    EXPECT_EQ(got.Database, c.expected.Database) << c.ini;
  }
}

}  // namespace
}  // namespace vlm
