// What a stranger can do with the lobby account that every copy of the game carries (its
// password is public by nature), tried against the tests' lobby server: every attack is refused
// or cut short, and hosting goes on meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/lobby_db.h"
#include "net/session_lobby.h"
#include "tests/net/lobby_test_server.h"

namespace vlm {
namespace {

using testing::Admin;
using testing::TestConfig;

// The attacker's connection waits long enough that only the server's limits can end a statement.
LobbyConfig Patient() {
  LobbyConfig config = TestConfig();
  config.ReadTimeoutSeconds = 30;
  return config;
}

class LobbyAttackTest : public testing::LobbyServerTest {
 protected:
  void SetUp() override {
    LobbyServerTest::SetUp();
    if (HasFatalFailure()) return;
    victim_ = NewHostSecret();
    ASSERT_TRUE(host_.Register({2, "victim", "Duel", ip_, true}, victim_).Done());
  }
  std::string Listed() {
    std::vector<LobbySession> all;
    EXPECT_TRUE(SessionLobby(TestConfig()).ListSessions(all).Done());
    for (const LobbySession& s : all)
      if (s.IP == ip_) return s.PlayersText() + " " + s.Name;
    return "gone";
  }
  // A second host registers, refreshes and removes its row while the attack runs.
  void HostingStillWorks() {
    SessionLobby other(TestConfig());
    const std::string secret = NewHostSecret();
    EXPECT_TRUE(other.Register({3, "meanwhile", "Cycle", "198.51.100.201", false}, secret).Done());
    EXPECT_TRUE(other.Refresh(secret, 2).Done());
    EXPECT_TRUE(other.Remove(secret).Done());
  }

  const std::string ip_ = "198.51.100." + std::to_string(100 + getpid() % 100);
  SessionLobby host_{TestConfig()};
  std::string victim_;
};

TEST_F(LobbyAttackTest, TheAccountCannotWriteOrReadSecretsDirectly) {
  struct Attack {
    const char* sql;
    const char* refusal;  // part of the server's answer
  };
  const Attack attacks[] = {
      {"DELETE FROM vlm_sessions", "denied"},
      {"UPDATE vlm_sessions SET IP = '203.0.113.66', Name = 'Free gold'", "denied"},
      {"INSERT INTO vlm_sessions (MaxPlayers, Players, Name, GameType, IP, Pass, Version) "
       "VALUES (2, 1, 'fake', 'Duel', '203.0.113.66', '', '1.0.0.4')",
       "denied"},
      {"DELETE FROM vlm_session_rows", "denied"},
      {"UPDATE vlm_session_rows SET Heartbeat = '2037-01-01'", "denied"},
      {"SELECT Secret FROM vlm_session_rows", "denied"},
      {"SELECT Secret FROM vlm_sessions", "Unknown column"},
      {"SELECT * FROM mysql.user", "denied"},
  };
  LobbyDb db(Patient());
  ASSERT_TRUE(db.Connected()) << db.Error();
  for (const Attack& a : attacks) {
    EXPECT_FALSE(db.Execute(a.sql)) << a.sql;
    EXPECT_NE(db.Error().find(a.refusal), std::string::npos) << a.sql << ": " << db.Error();
  }
  // What the account does see: whether a password is needed, no digest of it.
  const auto rows = db.Query("SELECT * FROM vlm_sessions");
  ASSERT_TRUE(rows) << db.Error();
  EXPECT_EQ(rows->Columns,
            (std::vector<std::string>{"ID", "MaxPlayers", "Players", "Name", "GameType", "IP",
                                      "Pass", "Version", "Heartbeat"}));
  for (const auto& row : rows->Rows) EXPECT_TRUE(row[6] == "" || row[6] == "Yes") << row[6];
  EXPECT_EQ(Listed(), "1/2 victim");
}

TEST_F(LobbyAttackTest, TheRoutinesChangeARowOnlyForItsHostAndCheckEveryValue) {
  LobbyDb db(Patient());
  ASSERT_TRUE(db.Connected()) << db.Error();
  // A caller that loosens its SQL mode first gains nothing: the routines keep their own.
  ASSERT_TRUE(db.Execute("SET SESSION sql_mode = ''")) << db.Error();
  const std::string good = NewHostSecret();
  struct Call {
    std::string sql;
    std::vector<LobbyValue> values;
  };
  const std::string reg = "CALL vlm_register(?, ?, ?, ?, ?, ?, ?)";
  const Call refused[] = {
      {"CALL vlm_refresh(?, ?)", {NewHostSecret(), 2LL}},  // not the victim's secret
      {"CALL vlm_refresh(?, ?)", {victim_, 9LL}},
      {"CALL vlm_refresh(?, ?)", {victim_, -5LL}},
      {reg, {good, 5LL, "x", "Duel", "192.0.2.7", 0LL, "1.0.0.4"}},
      {reg, {good, -5LL, "x", "Duel", "192.0.2.7", 0LL, "1.0.0.4"}},
      {reg, {good, 2LL, "", "Duel", "192.0.2.7", 0LL, "1.0.0.4"}},
      {reg, {good, 2LL, std::string(101, 'x'), "Duel", "192.0.2.7", 0LL, "1.0.0.4"}},
      {reg, {good, 2LL, "x", "Chess", "192.0.2.7", 0LL, "1.0.0.4"}},
      {reg, {good, 2LL, "x", "Duel", "not an address", 0LL, "1.0.0.4"}},
      {reg, {good, 2LL, "x", "Duel", "192.0.2.7", 7LL, "1.0.0.4"}},
      {reg, {good, 2LL, "x", "Duel", "192.0.2.7", 0LL, "1.0.0.4'; --"}},
      {reg, {"short", 2LL, "x", "Duel", "192.0.2.7", 0LL, "1.0.0.4"}},
  };
  for (const Call& c : refused) {
    EXPECT_FALSE(db.Execute(c.sql, c.values)) << c.sql;
  }
  EXPECT_TRUE(db.Execute("CALL vlm_remove(?)", {std::string(NewHostSecret())})) << db.Error();
  EXPECT_EQ(Listed(), "1/2 victim");
  EXPECT_EQ(Admin().Count("IP = '192.0.2.7'"), 0);
  // The heartbeat is the server's own clock: nothing can plant one in the future.
  EXPECT_EQ(Admin().CountWhere("vlm_session_rows", "Heartbeat > NOW() + INTERVAL 5 SECOND"), 0);
}

TEST_F(LobbyAttackTest, AFloodFromOneAddressStopsAtTheLimit) {
  const LobbyConfig flooder = TestConfig();  // one address of its own
  SessionLobby flood(flooder);
  int listed = 0;
  LobbyResult last;
  for (int n = 0; n < 12; ++n) {
    last = flood.Register({2, "spam", "Duel", "192.0.2.8", false}, NewHostSecret());
    if (last.Done()) ++listed;
  }
  EXPECT_EQ(listed, 4);
  EXPECT_NE(last.Error.find("Too many open games"), std::string::npos) << last.Error;
  HostingStillWorks();  // from another address
}

// Hosts of one address registering at the same moment: the count and the insert are one step,
// so no race of theirs gets past the limit, and every one refused is told why.
TEST_F(LobbyAttackTest, ARushFromOneAddressStopsAtTheLimitToo) {
  constexpr int kHosts = 8;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // One address for the whole round, the last in the table's order of addresses (no other
    // address's row after it whose lock could make the rush take turns by chance).
    LobbyConfig rusher = TestConfig();
    rusher.SourceAddress = "127.99.99." + std::to_string(240 + round);
    Admin().RunRetried("DELETE FROM vlm_session_rows WHERE ClientAddr = '" + rusher.SourceAddress +
                       "'");
    std::vector<std::unique_ptr<SessionLobby>> lobbies;
    for (int h = 0; h < kHosts; ++h) {
      lobbies.push_back(std::make_unique<SessionLobby>(rusher));
      ASSERT_TRUE(lobbies.back()->Connect().Done());
    }
    std::latch start(kHosts);
    std::atomic<int> listed{0};
    std::vector<std::string> refusals(kHosts);
    std::vector<std::thread> hosts;
    for (int h = 0; h < kHosts; ++h) {
      hosts.emplace_back([&, h] {
        start.arrive_and_wait();
        const LobbyResult r =
            lobbies[h]->Register({2, "rush", "Duel", "192.0.2.9", false}, NewHostSecret());
        if (r.Done())
          ++listed;
        else
          refusals[h] = r.Error;
      });
    }
    for (std::thread& host : hosts) host.join();
    EXPECT_EQ(listed, 4);
    EXPECT_EQ(Admin().CountWhere("vlm_session_rows", "ClientAddr = '" + rusher.SourceAddress + "'"),
              4);
    for (const std::string& refusal : refusals) {
      if (!refusal.empty()) {
        EXPECT_NE(refusal.find("Too many open games"), std::string::npos) << refusal;
      }
    }
  }
}

TEST_F(LobbyAttackTest, LongStatementsAndHeldLocksAreCutAndHostingGoesOn) {
  // Uncut, each would outlast the attacker's own 30-second wait, which ends in a lost connection.
  struct Attack {
    std::vector<std::string> sql;  // the last one is the long one
    const char* cutAnswer;         // what it answers when the server cut it short
  };
  const Attack attacks[] = {
      {{"SELECT SLEEP(40)"}, "1"},
      {{"SELECT BENCHMARK(4000000000, SHA2('x', 512))"}, "0"},
      // Lifting its own session's limit does not help: the server's warden stops it.
      {{"SET SESSION max_statement_time = 0", "SELECT SLEEP(40)"}, "1"},
      // A transaction that reads every row for update locks none of the rows.
      {{"START TRANSACTION", "SELECT * FROM vlm_sessions FOR UPDATE", "SELECT SLEEP(40)"}, "1"},
  };
  for (const Attack& a : attacks) {
    SCOPED_TRACE(a.sql.back());
    auto attack = std::async(std::launch::async, [&] {
      LobbyDb db(Patient());
      for (std::size_t n = 0; n + 1 < a.sql.size(); ++n) db.Execute(a.sql[n]);
      const auto answer = db.Query(a.sql.back());
      // Cut: refused with the server's text, or (SLEEP, BENCHMARK) ended early with 1 or 0.
      return !answer ? std::string("cut: ") + db.Error() : answer->Rows.at(0).at(0);
    });
    HostingStillWorks();
    const std::string outcome = attack.get();
    const bool interrupted =
        outcome.rfind("cut: ", 0) == 0 && (outcome.find("interrupted") != std::string::npos ||
                                           outcome.find("max_statement_time") != std::string::npos);
    EXPECT_TRUE(interrupted || outcome == a.cutAnswer) << outcome;
  }
}

}  // namespace
}  // namespace vlm
