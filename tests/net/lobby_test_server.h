// The tests' throwaway lobby server (ctest fixture lobby_server): its connection parameters, and
// its administrator for what no game may do.
#pragma once

#include <mysql.h>
#include <mysqld_error.h>
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "net/lobby_config.h"

namespace vlm::testing {

// Tests that need the server require the fixture lobby_server and get its folder in the
// environment variable VELMORA_TEST_LOBBY_DIR; the folder holds the files "port" and "socket".
inline std::string ReadLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

inline std::string ServerDir() {
  const char* dir = std::getenv("VELMORA_TEST_LOBBY_DIR");
  return dir ? dir : "";
}

// The server's administrator through its socket, on database "velmora": planting rows of other
// versions, ageing heartbeats, counting rows (the rows live in vlm_session_rows).
class Admin {
 public:
  Admin() {
    mysql_ = mysql_init(nullptr);
    const passwd* me = getpwuid(geteuid());
    const std::string socket = ReadLine(ServerDir() + "/socket");
    if (!mysql_real_connect(mysql_, nullptr, me ? me->pw_name : "root", nullptr, "velmora", 0,
                            socket.c_str(), 0)) {
      ADD_FAILURE() << "admin connection: " << mysql_error(mysql_);
    }
    // Its updates look for rows by unindexed columns: read-committed locks none of the rows of
    // other tests that the search passes, which they may hold at the same moment.
    Run("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
  }
  ~Admin() { mysql_close(mysql_); }
  void Run(const std::string& sql) {
    if (mysql_query(mysql_, sql.c_str()) != 0) ADD_FAILURE() << sql << ": " << mysql_error(mysql_);
  }
  // A change the server may break off as one side of a deadlock with the tests running beside
  // it (or time out waiting for their locks): tried again, as the server asks.
  void RunRetried(const std::string& sql) {
    for (int attempt = 1; mysql_query(mysql_, sql.c_str()) != 0; ++attempt) {
      const unsigned number = mysql_errno(mysql_);
      if ((number != ER_LOCK_DEADLOCK && number != ER_LOCK_WAIT_TIMEOUT) || attempt == 20) {
        ADD_FAILURE() << sql << ": " << mysql_error(mysql_);
        return;
      }
    }
  }
  long Count(const std::string& where) { return CountWhere("vlm_sessions", where); }
  long CountWhere(const std::string& table, const std::string& where) {
    return Number("SELECT COUNT(*) FROM " + table + " WHERE " + where);
  }
  // The first column of the first row of a query's answer, -1 for none.
  long Number(const std::string& sql) {
    Run(sql);
    MYSQL_RES* result = mysql_store_result(mysql_);
    long count = -1;
    if (result) {
      if (MYSQL_ROW row = mysql_fetch_row(result)) count = std::atol(row[0]);
      mysql_free_result(result);
    }
    return count;
  }

 private:
  MYSQL* mysql_ = nullptr;
};

// A loopback address never handed out before on this server, for each call: the lobby counts
// fresh rows per address, and tests run in parallel processes on one server. The server's own
// sequence (made by lobby_fixture.sh) numbers them, so an address is never met again, also not by
// a later process that happens to get the same process id while the rows an earlier one left
// there are still fresh, nor by the next pass of a repeated run.
inline std::vector<std::string>& HandedOutAddresses() {
  static std::vector<std::string> addresses;
  return addresses;
}
inline std::string FreshSourceAddress() {
  const long n = Admin().Number("SELECT NEXTVAL(vlm_tests.source_addresses)");
  if (n < 0) return "127.0.0.1";  // the failure is already reported
  HandedOutAddresses().push_back("127." + std::to_string(1 + (n / 62500) % 250) + "." +
                                 std::to_string((n / 250) % 250) + "." +
                                 std::to_string(1 + n % 250));
  return HandedOutAddresses().back();
}

// The game's own parameters, aimed at the test server's port, from a loopback address of their
// own (the lobby lists a host on its own machine at the LocalIP it sends).
inline LobbyConfig TestConfig() {
  LobbyConfig config = BuiltInLobbyConfig();
  config.Port = static_cast<unsigned>(std::stoul(ReadLine(ServerDir() + "/port")));
  config.SourceAddress = FreshSourceAddress();
  return config;
}

// The tests on the server: each runs in a process of its own and, when it ends, removes the rows
// registered from the addresses it was handed, so that the next pass of a repeated run (ctest
// --repeat keeps the one server) finds none of them at the host addresses it lists and counts.
class LobbyServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(ServerDir().empty()) << "run through ctest"; }
  void TearDown() override {
    if (ServerDir().empty()) return;
    Admin admin;
    for (const std::string& address : HandedOutAddresses())
      admin.RunRetried("DELETE FROM vlm_session_rows WHERE ClientAddr = '" + address + "'");
  }
};

}  // namespace vlm::testing
