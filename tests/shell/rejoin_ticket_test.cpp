// The ticket back into a lost network match: kept in "VLM.ini" as [Rejoin] while the match runs,
// read back only when every row can be used, never shown, and offered on the network screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "gamehooks/game_hooks.h"
#include "profiles/screen_codes.h"
#include "shell/main_window.h"
#include "shell/pages/pages.h"
#include "shell/rejoin_ticket_file.h"
#include "testkit/headless_game.h"
#include "testkit/temp_folder.h"

namespace vlm {
namespace {

using testing::TempFolder;

const char* const kToken = "Zm9vYmFyLXNlY3JldC10b2tlbi0wMTIzNDU2Nzg5";

std::string Section(const std::string& host, const std::string& port, const std::string& seat,
                    const std::string& token) {
  return "[Rejoin]\nHost=" + host + "\nPort=" + port + "\nSeat=" + seat + "\nToken=" + token + "\n";
}

TEST(RejoinTicketFile, OnlyATicketWhoseEveryRowCanBeUsedIsRead) {
  const struct {
    const char* why;
    std::string file;
    bool read;
  } cases[] = {
      {"a whole ticket", Section("127.0.0.1", "40001", "2", kToken), true},
      {"a host name and the top port", Section("castle-7.lan", "65535", "0", "ab12"), true},
      {"no section", "[General]\nSound=1\n", false},
      {"no token row", "[Rejoin]\nHost=h\nPort=1\nSeat=1\n", false},
      {"no host row", "[Rejoin]\nPort=1\nSeat=1\nToken=ab\n", false},
      {"port 0", Section("h", "0", "1", "ab"), false},
      {"port 65536", Section("h", "65536", "1", "ab"), false},
      {"port in hexadecimal", Section("h", "0x10", "1", "ab"), false},
      {"port not a number", Section("h", "12ab", "1", "ab"), false},
      {"seat 4", Section("h", "1212", "4", "ab"), false},
      {"seat -1", Section("h", "1212", "-1", "ab"), false},
      {"an empty token", Section("h", "1212", "1", ""), false},
      {"a token with a blank", Section("h", "1212", "1", "ab cd"), false},
      {"a token with a comma", Section("h", "1212", "1", "ab,cd"), false},
      {"a token in quotes holding a blank", Section("h", "1212", "1", "\" ab\""), false},
      {"a token of 65 characters", Section("h", "1212", "1", std::string(65, 'a')), false},
      {"a token of 64 characters", Section("h", "1212", "1", std::string(64, 'a')), true},
      {"a host with a slash", Section("a/b", "1212", "1", "ab"), false},
      {"a host of 254 characters", Section(std::string(254, 'h'), "1212", "1", "ab"), false},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    dir.Write("VLM.ini", c.file);
    const auto ticket = ReadRejoinTicket(dir.path());
    EXPECT_EQ(ticket.has_value(), c.read) << c.why;
  }
  dir.Write("VLM.ini", Section("127.0.0.1", "40001", "2", kToken));
  const auto ticket = ReadRejoinTicket(dir.path());
  ASSERT_TRUE(ticket);
  EXPECT_EQ(ticket->host, "127.0.0.1");
  EXPECT_EQ(ticket->port, 40001);
  EXPECT_EQ(ticket->seat, 2);
  EXPECT_EQ(ticket->token, kToken);
}

TEST(RejoinTicketFile, KeptBesideTheSettingsForTheOwnerAloneAndForgottenWhole) {
  TempFolder dir;
  dir.Write("VLM.ini", "[General]\nSound=0\n[Rejoin]\nHost=old\nStale=1\n[Lobby]\nPort=3307\n");
  ::chmod((dir.path() / "VLM.ini").c_str(), 0644);
  const net::RejoinTicket ticket{"10.0.0.5", 1212, 3, kToken};
  ASSERT_TRUE(KeepRejoinTicket(dir.path(), ticket));
  EXPECT_EQ(dir.Read("VLM.ini"),
            "[General]\nSound=0\n[Lobby]\nPort=3307\n" + Section("10.0.0.5", "1212", "3", kToken));
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "VLM.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the token is a secret";
  ASSERT_TRUE(ReadRejoinTicket(dir.path()));

  // A new token replaces the old one in place of the section.
  ASSERT_TRUE(KeepRejoinTicket(dir.path(), {"10.0.0.5", 1212, 3, "feed"}));
  EXPECT_EQ(ReadRejoinTicket(dir.path())->token, "feed");

  ASSERT_TRUE(ForgetRejoinTicket(dir.path()));
  EXPECT_EQ(dir.Read("VLM.ini"), "[General]\nSound=0\n[Lobby]\nPort=3307\n");
  // A ticket that could not be used again is never kept: it takes the section away instead.
  ASSERT_TRUE(KeepRejoinTicket(dir.path(), ticket));
  ASSERT_TRUE(KeepRejoinTicket(dir.path(), {"10.0.0.5", 1212, 3, "has blank"}));
  EXPECT_FALSE(ReadRejoinTicket(dir.path()));
  EXPECT_EQ(dir.Read("VLM.ini"), "[General]\nSound=0\n[Lobby]\nPort=3307\n");
}

TEST(RejoinTicketGame, TheNetworkScreenOffersTheKeptTicketAndNeverShowsItsToken) {
  testing::HeadlessGame game;
  ASSERT_TRUE(KeepRejoinTicket(game.folder(), {"127.0.0.1", 40001, 1, kToken}));
  MainWindow& main = game.main();
  ASSERT_FALSE(main.StartUp());
  ASSERT_TRUE(main.RejoinTicket()) << "read at start-up";
  Pages& pages = main.pages();
  pages.HideMenuButtons();
  main.ShowPage(Screen::Network);
  EXPECT_TRUE(pages.network.RejoinShown());
  main.FrameTick(1);
  const std::string dump = DumpStateJson(main);
  EXPECT_NE(dump.find("\"name\":\"rejoin\""), std::string::npos);
  EXPECT_EQ(dump.find(kToken), std::string::npos) << "the token is a secret";

  // The match ends (or the host refuses the ticket): nothing is offered any more.
  main.KeepRejoinTicket(std::nullopt);
  EXPECT_FALSE(main.RejoinTicket());
  EXPECT_FALSE(pages.network.RejoinShown());
  EXPECT_FALSE(ReadRejoinTicket(game.folder()));

  // Another copy of the game kept one meanwhile: entering the network screen reads it afresh.
  ASSERT_TRUE(KeepRejoinTicket(game.folder(), {"127.0.0.1", 40001, 1, kToken}));
  pages.network.Show(false);
  main.ShowPage(Screen::GameType);
  pages.gameType.Show(false);
  main.ShowPage(Screen::Network);
  EXPECT_TRUE(pages.network.RejoinShown());
}

}  // namespace
}  // namespace vlm
