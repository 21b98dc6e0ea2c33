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

// The game's own parameters, aimed at the test server's port.
inline LobbyConfig TestConfig() {
  LobbyConfig config = BuiltInLobbyConfig();
  config.Port = static_cast<unsigned>(std::stoul(ReadLine(ServerDir() + "/port")));
  return config;
}

// The server's administrator through its socket, on database "velmora": planting rows of other
// versions, ageing heartbeats, counting rows.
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
  }
  ~Admin() { mysql_close(mysql_); }
  void Run(const std::string& sql) {
    if (mysql_query(mysql_, sql.c_str()) != 0) ADD_FAILURE() << sql << ": " << mysql_error(mysql_);
  }
  long Count(const std::string& where) {
    Run("SELECT COUNT(*) FROM vlm_sessions WHERE " + where);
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
