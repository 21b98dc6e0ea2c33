// The tests' throwaway lobby server (ctest fixture lobby_server): its connection parameters, and
// its administrator for what no game may do.
#pragma once

#include <mysql.h>
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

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

// A loopback address of this process's own for each call: the lobby counts rows per address, and
// tests run in parallel processes on one server.
inline std::string FreshSourceAddress() {
  static int next = 0;
  const unsigned pid = static_cast<unsigned>(getpid());
  return "127." + std::to_string(1 + pid % 250) + "." + std::to_string((pid / 250) % 256) + "." +
         std::to_string(1 + next++ % 250);
}

// The game's own parameters, aimed at the test server's port, from a loopback address of their
// own (the lobby lists a host on its own machine at the LocalIP it sends).
inline LobbyConfig TestConfig() {
  LobbyConfig config = BuiltInLobbyConfig();
  config.Port = static_cast<unsigned>(std::stoul(ReadLine(ServerDir() + "/port")));
  config.SourceAddress = FreshSourceAddress();
  return config;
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
  long Count(const std::string& where) { return CountWhere("vlm_sessions", where); }
  long CountWhere(const std::string& table, const std::string& where) {
    Run("SELECT COUNT(*) FROM " + table + " WHERE " + where);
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

}  // namespace vlm::testing
