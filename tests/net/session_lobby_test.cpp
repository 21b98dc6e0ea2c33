// The lobby statements against a real MariaDB server started for the tests (fixture
// lobby_server). Tests run in parallel on the one server, so each works on host addresses of its
// own (documentation ranges: only text in the table, never connected to).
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

class SessionLobbyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(ServerDir().empty()) << "run through ctest"; }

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

  void Register(const SessionAd& ad) {
    const LobbyResult result = host_.InsertSession(ad);
    ASSERT_TRUE(result.Done()) << result.Error;
  }

  SessionLobby host_{TestConfig()};
};

TEST_F(SessionLobbyTest, ARegisteredSessionIsListedToAnotherGame) {
  ASSERT_TRUE(host_.ProbeLobby());
  Register({3, "Ann's game", "WAR!", "198.51.100.1", ""});
  const auto listed = ListedAt("198.51.100.1");
  ASSERT_EQ(listed.size(), 1u);
  const LobbySession& s = listed[0];
  EXPECT_FALSE(s.ID.empty());
  EXPECT_EQ(s.PlayersText(), "1/3");
  EXPECT_EQ(s.Name, "Ann's game");
  EXPECT_EQ(s.GameType, "WAR!");
  EXPECT_EQ(s.Version, "1.0.0.4");
  EXPECT_FALSE(s.HasPassword());
  EXPECT_EQ(s.Pass, "");
}

TEST_F(SessionLobbyTest, LocalhostMeansTheLobbyPortToo) {
  LobbyConfig config = TestConfig();
  config.Host = "localhost";
  EXPECT_TRUE(SessionLobby(config).ProbeLobby());
}

TEST_F(SessionLobbyTest, PasswordsAreStoredAsDigestsAndCheckedByTheBrowser) {
  struct Case {
    const char* ip;
    const char* password;
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {
      {"198.51.100.10", "", "", true},
      {"198.51.100.11", "", "whatever", true},
      {"198.51.100.12", "s3cret", "s3cret", true},
      {"198.51.100.13", "s3cret", "S3cret", false},
      {"198.51.100.14", "s3cret", "", false},
      {"198.51.100.15", "x", "", false},  // one character is a real password
      {"198.51.100.16", "x", "x", true},
  };
  for (const Case& c : cases) {
    Register({2, "locked", "Duel", c.ip, c.password});
    const auto listed = ListedAt(c.ip);
    ASSERT_EQ(listed.size(), 1u) << c.ip;
    const LobbySession& s = listed[0];
    EXPECT_EQ(s.HasPassword(), *c.password != '\0') << c.ip;
    if (*c.password) {
      EXPECT_EQ(s.Pass.rfind("pbkdf2-sha256$", 0), 0u) << s.Pass;
    }
    EXPECT_EQ(SessionPasswordAccepted(s, c.typed), c.accepted) << c.ip;
  }
}

TEST_F(SessionLobbyTest, EachJoinFillsASeatUntilTheSessionIsFull) {
  Register({2, "duel", "Duel", "198.51.100.20", ""});
  Register({4, "four", "Team", "198.51.100.21", ""});
  ASSERT_TRUE(host_.JoinSession("198.51.100.20").Done());
  ASSERT_TRUE(host_.JoinSession("198.51.100.21").Done());
  ASSERT_TRUE(host_.JoinSession("198.51.100.21").Done());
  EXPECT_EQ(ListedAt("198.51.100.20").at(0).PlayersText(), "2/2");
  EXPECT_EQ(ListedAt("198.51.100.21").at(0).PlayersText(), "3/4");
}

TEST_F(SessionLobbyTest, HostsRegisteringAtTheSameMomentAllGetTheirRow) {
  std::vector<std::thread> hosts;
  std::atomic<int> failures{0};
  for (int h = 0; h < 8; ++h) {
    hosts.emplace_back([h, &failures] {
      const SessionLobby lobby(TestConfig());
      for (int round = 0; round < 4; ++round) {
        const std::string ip = "203.0.113." + std::to_string(10 + h);
        if (!lobby.InsertSession({2, "rush", "Duel", ip, ""}).Done()) ++failures;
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
    admin.Run(std::string("INSERT INTO vlm_sessions (MaxPlayers, Players, Name, GameType, IP, "
                          "Pass, Version) VALUES (2, 1, 'old', 'Duel', '198.51.100.30', '', '") +
              version + "')");
  }
  Register({2, "current", "Duel", "198.51.100.31", ""});
  EXPECT_TRUE(ListedAt("198.51.100.30").empty());
  EXPECT_EQ(ListedAt("198.51.100.31").size(), 1u);
}

TEST_F(SessionLobbyTest, RemovalAndRegisteringAgainLeaveOneRowAtMost) {
  Register({2, "first", "Duel", "198.51.100.40", ""});
  Register({3, "second", "Cycle", "198.51.100.40", ""});  // the host came back
  auto listed = ListedAt("198.51.100.40");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Name, "second");
  EXPECT_EQ(listed[0].PlayersText(), "1/3");

  ASSERT_TRUE(host_.RemoveSession("198.51.100.40").Done());
  EXPECT_TRUE(ListedAt("198.51.100.40").empty());
  EXPECT_TRUE(host_.RemoveSession("198.51.100.40").Done());  // nothing left to remove
  EXPECT_EQ(Admin().Count("IP = '198.51.100.40'"), 0);
}

TEST_F(SessionLobbyTest, RowsWhoseHostStoppedRefreshingThemAreNotListed) {
  Register({2, "gone", "Duel", "198.51.100.50", ""});
  Register({2, "quiet", "Duel", "198.51.100.51", ""});
  Admin admin;
  admin.Run("UPDATE vlm_sessions SET Heartbeat = NOW() - INTERVAL " +
            std::to_string(kLobbyStaleSeconds + 5) + " SECOND WHERE IP = '198.51.100.50'");
  admin.Run("UPDATE vlm_sessions SET Heartbeat = NOW() - INTERVAL " +
            std::to_string(kLobbyStaleSeconds - 30) + " SECOND WHERE IP = '198.51.100.51'");
  EXPECT_TRUE(ListedAt("198.51.100.50").empty());
  EXPECT_EQ(ListedAt("198.51.100.51").size(), 1u);

  ASSERT_TRUE(host_.RefreshHeartbeat("198.51.100.50").Done());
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
    Register({2, name, "Duel", ip, name});
    const auto listed = ListedAt(ip);
    ASSERT_EQ(listed.size(), 1u) << name;
    EXPECT_EQ(listed[0].Name, name);
    EXPECT_EQ(listed[0].PlayersText(), "1/2");
    EXPECT_TRUE(SessionPasswordAccepted(listed[0], name));
  }
  // An address that tries to widen the host's own statements reaches no other row.
  ASSERT_TRUE(host_.RemoveSession("x\" OR \"1\"=\"1").Done());
  ASSERT_TRUE(host_.JoinSession("x' OR '1'='1").Done());
  EXPECT_EQ(ListedAt("198.51.100.60").at(0).PlayersText(), "1/2");
  EXPECT_EQ(Admin().Count("IP LIKE '198.51.100.6%'"), 5);
}

TEST_F(SessionLobbyTest, AFailingStatementGivesTheServerTextAndChangesNothing) {
  Register({2, "kept", "Duel", "198.51.100.70", ""});
  const LobbyResult result =
      host_.InsertSession({2, std::string(200, 'N'), "Duel", "198.51.100.70", ""});
  EXPECT_EQ(result.status, LobbyResult::Status::Failed);
  EXPECT_NE(result.Error.find("Data too long"), std::string::npos) << result.Error;
  // The earlier row of the address is still there: the removal before the insert was undone.
  const auto listed = ListedAt("198.51.100.70");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].Name, "kept");
}

TEST_F(SessionLobbyTest, TheLobbyUserMayOnlyWorkOnTheRowsOfTheSessionTable) {
  LobbyDb db(TestConfig());
  ASSERT_TRUE(db.Connected()) << db.Error();
  const auto grants = db.Query("SHOW GRANTS");
  ASSERT_TRUE(grants) << db.Error();
  ASSERT_EQ(grants->Rows.size(), 2u);
  EXPECT_EQ(grants->Rows[0][0].rfind("GRANT USAGE ON *.* TO `velmora_lobby`@`%`", 0), 0u);
  EXPECT_EQ(grants->Rows[1][0],
            "GRANT SELECT, INSERT, UPDATE, DELETE ON `velmora`.`vlm_sessions` TO "
            "`velmora_lobby`@`%`");

  const char* refused[] = {
      "CREATE TABLE velmora.extra (a INT)",
      "DROP TABLE vlm_sessions",
      "ALTER TABLE vlm_sessions ADD COLUMN Extra INT",
      "TRUNCATE TABLE vlm_sessions",
      "CREATE INDEX by_name ON vlm_sessions (Name)",
      "CREATE DATABASE elsewhere",
      "SELECT User FROM mysql.user",
      "CREATE USER intruder IDENTIFIED BY 'x'",
      "GRANT ALL ON velmora.* TO velmora_lobby",
  };
  for (const char* sql : refused) {
    EXPECT_FALSE(db.Execute(sql)) << sql;
    EXPECT_NE(db.Error().find("denied"), std::string::npos) << sql << ": " << db.Error();
  }
  EXPECT_TRUE(host_.ProbeLobby());  // and the table is still whole
}

TEST_F(SessionLobbyTest, StartingTheServerAgainKeepsRowsAndRights) {
  Register({2, "survivor", "Duel", "198.51.100.80", ""});
  const std::string dir = ServerDir();
  const std::string command =
      "VELMORA_LOBBY_DATA='" + dir + "' VELMORA_LOBBY_PORT=" + std::to_string(TestConfig().Port) +
      " VELMORA_LOBBY_BIND=127.0.0.1 " + VELMORA_LOBBY_SCRIPT + " start >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ListedAt("198.51.100.80").size(), 1u);
  LobbyDb db(TestConfig());
  EXPECT_FALSE(db.Execute("CREATE TABLE velmora.extra (a INT)"));
}

}  // namespace
}  // namespace vlm
