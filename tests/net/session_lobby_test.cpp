// The lobby statements against a real MariaDB server started for the tests (fixture
// lobby_server). Tests run in parallel on the one server, so each connects from loopback addresses
// of its own and lists rows at host addresses of its own (documentation ranges: only text in the
// table, never connected to).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "net/lobby_db.h"
#include "net/session_lobby.h"
#include "tests/net/lobby_test_server.h"

namespace vlm {
namespace {

using testing::Admin;
using testing::ServerDir;
using testing::TestConfig;

class SessionLobbyTest : public testing::LobbyServerTest {
 protected:
  // The listed rows of one host address, read by a second game (its own lobby object).
  std::vector<LobbySession> ListedAt(const std::string& ip) {
    std::vector<LobbySession> all;
    const LobbyResult result = SessionLobby(TestConfig()).ListSessions(all);
    EXPECT_TRUE(result.Done()) << result.Error;
    std::vector<LobbySession> mine;
    std::copy_if(all.begin(), all.end(), std::back_inserter(mine),
                 [&](const LobbySession& s) { return s.IP == ip; });
    return mine;
  }

  // Registers from a host of its own (a new address and secret); returns the secret.
  std::string Register(const SessionAd& ad) {
    const std::string secret = NewHostSecret();
    const LobbyResult result = SessionLobby(TestConfig()).Register(ad, secret);
    EXPECT_TRUE(result.Done()) << result.Error;
    return secret;
  }

  SessionLobby host_{TestConfig()};
};

TEST_F(SessionLobbyTest, ARegisteredSessionIsListedToAnotherGame) {
  ASSERT_TRUE(host_.Connect().Done());
  const std::string secret = NewHostSecret();
  ASSERT_EQ(secret.size(), 64u);
  ASSERT_TRUE(host_.Register({3, "Ann's game", "WAR!", "198.51.100.1", false}, secret).Done());
  const auto listed = ListedAt("198.51.100.1");
  ASSERT_EQ(listed.size(), 1u);
  const LobbySession& s = listed[0];
  EXPECT_FALSE(s.ID.empty());
  EXPECT_EQ(s.PlayersText(), "1/3");
  EXPECT_EQ(s.Name, "Ann's game");
  EXPECT_EQ(s.GameType, "WAR!");
  EXPECT_EQ(s.Version, "1.0.0.4");
  EXPECT_FALSE(s.HasPassword());
}

TEST_F(SessionLobbyTest, LocalhostMeansTheLobbyPortToo) {
  LobbyConfig config = TestConfig();
  config.Host = "localhost";
  EXPECT_TRUE(SessionLobby(config).Connect().Done());
}

TEST_F(SessionLobbyTest, TheRowSaysOnlyWhetherAPasswordIsNeeded) {
  Register({2, "open", "Duel", "198.51.100.10", false});
  Register({2, "locked", "Duel", "198.51.100.11", true});
  EXPECT_EQ(ListedAt("198.51.100.10").at(0).Pass, "");
  EXPECT_EQ(ListedAt("198.51.100.11").at(0).Pass, "Yes");
  EXPECT_TRUE(ListedAt("198.51.100.11").at(0).HasPassword());
}

TEST_F(SessionLobbyTest, TheHostRefreshesItsPlayersAndHeartbeatOnOneConnection) {
  const std::string duel = NewHostSecret(), four = NewHostSecret();
  ASSERT_TRUE(host_.Register({2, "duel", "Duel", "198.51.100.20", false}, duel).Done());
  ASSERT_TRUE(host_.Register({4, "four", "Team", "198.51.100.21", false}, four).Done());
  for (const auto& [secret, players] : {std::pair{duel, 2}, std::pair{four, 3}}) {
    const LobbyResult refreshed = host_.Refresh(secret, players);
    ASSERT_TRUE(refreshed.Done()) << refreshed.Error;
  }
  EXPECT_EQ(ListedAt("198.51.100.20").at(0).PlayersText(), "2/2");
  EXPECT_EQ(ListedAt("198.51.100.21").at(0).PlayersText(), "3/4");
  ASSERT_TRUE(host_.Refresh(four, 9).status == LobbyResult::Status::Failed);
  EXPECT_EQ(ListedAt("198.51.100.21").at(0).PlayersText(), "3/4");
}

TEST_F(SessionLobbyTest, HostsRegisteringAtTheSameMomentAllGetTheirRow) {
  std::vector<std::thread> hosts;
  std::atomic<int> failures{0};
  std::vector<LobbyConfig> configs;
  for (int h = 0; h < 8; ++h) configs.push_back(TestConfig());
  for (int h = 0; h < 8; ++h) {
    hosts.emplace_back([h, &failures, &configs] {
      SessionLobby lobby(configs[h]);
      const std::string secret = NewHostSecret();
      for (int round = 0; round < 4; ++round) {
        const std::string ip = "203.0.113." + std::to_string(10 + h);
        const LobbyResult result = lobby.Register({2, "rush", "Duel", ip, false}, secret);
        if (!result.Done()) {
          ++failures;
          ADD_FAILURE() << result.Error;
        }
      }
    });
  }
  for (std::thread& host : hosts) host.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(Admin().Count("IP LIKE '203.0.113.1_'"), 8);
}

TEST_F(SessionLobbyTest, RowsOfOtherVersionsAreNotListed) {
  Admin admin;
  for (const char* version : {"1.0.0.3", "1.0.0.5", ""}) {
    admin.Run(std::string("INSERT INTO vlm_session_rows (MaxPlayers, Players, Name, GameType, IP, "
                          "Version, Secret, ClientAddr) VALUES (2, 1, 'old', 'Duel', "
                          "'198.51.100.30', '") +
              version + "', RANDOM_BYTES(32), '192.0.2.30')");
  }
  Register({2, "current", "Duel", "198.51.100.31", false});
  EXPECT_TRUE(ListedAt("198.51.100.30").empty());
  EXPECT_EQ(ListedAt("198.51.100.31").size(), 1u);
}

TEST_F(SessionLobbyTest, RemovalAndRegisteringAgainLeaveOneRowAtMost) {
  const std::string secret = NewHostSecret();
  ASSERT_TRUE(host_.Register({2, "first", "Duel", "198.51.100.40", false}, secret).Done());
  ASSERT_TRUE(host_.Register({3, "second", "Cycle", "198.51.100.40", false}, secret).Done());
  auto listed = ListedAt("198.51.100.40");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Name, "second");
  EXPECT_EQ(listed[0].PlayersText(), "1/3");

  ASSERT_TRUE(host_.Remove(secret).Done());
  EXPECT_TRUE(ListedAt("198.51.100.40").empty());
  EXPECT_TRUE(host_.Remove(secret).Done());  // nothing left to remove
  EXPECT_EQ(Admin().Count("IP = '198.51.100.40'"), 0);
}

TEST_F(SessionLobbyTest, RowsWhoseHostStoppedRefreshingThemAreNotListed) {
  const std::string gone = Register({2, "gone", "Duel", "198.51.100.50", false});
  Register({2, "quiet", "Duel", "198.51.100.51", false});
  Admin admin;
  admin.RunRetried("UPDATE vlm_session_rows SET Heartbeat = NOW() - INTERVAL " +
                   std::to_string(kLobbyStaleSeconds + 5) + " SECOND WHERE IP = '198.51.100.50'");
  admin.RunRetried("UPDATE vlm_session_rows SET Heartbeat = NOW() - INTERVAL " +
                   std::to_string(kLobbyStaleSeconds - 30) + " SECOND WHERE IP = '198.51.100.51'");
  EXPECT_TRUE(ListedAt("198.51.100.50").empty());
  EXPECT_EQ(ListedAt("198.51.100.51").size(), 1u);

  ASSERT_TRUE(host_.Refresh(gone, 1).Done());
  EXPECT_EQ(ListedAt("198.51.100.50").size(), 1u);
}

TEST_F(SessionLobbyTest, TextsThatLookLikeSqlAreStoredAndListedExactly) {
  const std::string names[] = {
      "Ann's \"game\"; DROP TABLE vlm_sessions; --",
      "\\\\ back\\slash \\' \\\" \\",
      "\"; DELETE FROM vlm_sessions WHERE \"1\"=\"1",
      "'); UPDATE vlm_sessions SET Players = 9; /*",
      "Drachenburg \xC3\xBC\xE2\x99\x9C",
  };
  int n = 60;
  for (const std::string& name : names) {
    const std::string ip = "198.51.100." + std::to_string(n++);
    Register({2, name, "Duel", ip, true});
    const auto listed = ListedAt(ip);
    ASSERT_EQ(listed.size(), 1u) << name;
    EXPECT_EQ(listed[0].Name, name);
    EXPECT_EQ(listed[0].PlayersText(), "1/2");
  }
  // A secret that tries to widen the host's own statements reaches no other row.
  ASSERT_TRUE(host_.Remove("x' OR '1'='1").Done());
  EXPECT_EQ(host_.Refresh("x\" OR \"1\"=\"1", 2).status, LobbyResult::Status::Failed);
  EXPECT_EQ(ListedAt("198.51.100.60").at(0).PlayersText(), "1/2");
  EXPECT_EQ(Admin().Count("IP LIKE '198.51.100.6%'"), 5);
}

TEST_F(SessionLobbyTest, AFailingStatementGivesTheServersTextAndChangesNothing) {
  const std::string secret = NewHostSecret();
  ASSERT_TRUE(host_.Register({2, "kept", "Duel", "198.51.100.70", false}, secret).Done());
  const LobbyResult result =
      host_.Register({2, std::string(200, 'N'), "Duel", "198.51.100.70", false}, secret);
  EXPECT_EQ(result.status, LobbyResult::Status::Failed);
  EXPECT_NE(result.Error.find("1 to 100 characters"), std::string::npos) << result.Error;
  const auto listed = ListedAt("198.51.100.70");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Name, "kept");
  EXPECT_TRUE(host_.Refresh(secret, 1).Done());  // and the connection serves on
}

TEST_F(SessionLobbyTest, TheLobbyUserMayOnlyReadTheSessionsAndCallTheRoutines) {
  LobbyDb db(TestConfig());
  ASSERT_TRUE(db.Connected()) << db.Error();
  const auto grants = db.Query("SHOW GRANTS");
  ASSERT_TRUE(grants) << db.Error();
  std::vector<std::string> lines;
  for (const auto& row : grants->Rows) lines.push_back(row[0]);
  std::sort(lines.begin(), lines.end());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "GRANT EXECUTE ON PROCEDURE `velmora`.`vlm_refresh` TO `velmora_lobby`@`%`");
  EXPECT_EQ(lines[1], "GRANT EXECUTE ON PROCEDURE `velmora`.`vlm_register` TO `velmora_lobby`@`%`");
  EXPECT_EQ(lines[2], "GRANT EXECUTE ON PROCEDURE `velmora`.`vlm_remove` TO `velmora_lobby`@`%`");
  EXPECT_EQ(lines[3], "GRANT SELECT ON `velmora`.`vlm_sessions` TO `velmora_lobby`@`%`");
  EXPECT_EQ(lines[4].rfind("GRANT USAGE ON *.* TO `velmora_lobby`@`%`", 0), 0u);
  // The limits that keep one stranger from blocking everyone.
  EXPECT_NE(lines[4].find("MAX_USER_CONNECTIONS"), std::string::npos) << lines[4];
  EXPECT_NE(lines[4].find("MAX_STATEMENT_TIME 3"), std::string::npos) << lines[4];

  const char* refused[] = {
      "CREATE TABLE velmora.extra (a INT)",
      "DROP TABLE vlm_session_rows",
      "DROP VIEW vlm_sessions",
      "ALTER TABLE vlm_session_rows ADD COLUMN Extra INT",
      "TRUNCATE TABLE vlm_session_rows",
      "CREATE DATABASE elsewhere",
      "SELECT User FROM mysql.user",
      "CREATE USER intruder IDENTIFIED BY 'x'",
      "GRANT ALL ON velmora.* TO velmora_lobby",
      "CREATE PROCEDURE velmora.mine() SELECT 1",
      "CALL vlm_warden()",
  };
  for (const char* sql : refused) {
    EXPECT_FALSE(db.Execute(sql)) << sql;
    EXPECT_NE(db.Error().find("denied"), std::string::npos) << sql << ": " << db.Error();
  }
}

TEST_F(SessionLobbyTest, StartingTheServerAgainKeepsRowsAndRights) {
  const std::string secret = Register({2, "survivor", "Duel", "198.51.100.80", false});
  const std::string dir = ServerDir();
  const std::string command =
      "VELMORA_LOBBY_DATA='" + dir + "' VELMORA_LOBBY_PORT=" + std::to_string(TestConfig().Port) +
      " VELMORA_LOBBY_BIND=127.0.0.1 " + VELMORA_LOBBY_SCRIPT + " start >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ListedAt("198.51.100.80").size(), 1u);
  EXPECT_TRUE(SessionLobby(TestConfig()).Refresh(secret, 2).Done());
  LobbyDb db(TestConfig());
  EXPECT_FALSE(db.Execute("DELETE FROM vlm_sessions"));
}

}  // namespace
}  // namespace vlm
