// Where the lobby database is and how the game signs in to it.
#pragma once

#include <filesystem>
#include <string>

namespace vlm {

// The connection parameters of every lobby statement.
struct LobbyConfig {
  std::string Host;
  unsigned Port = 3307;
  std::string User;
  std::string Password;
  std::string Database;
  // A lobby that is slow or gone costs the window at most this long per statement.
  unsigned ConnectTimeoutSeconds = 3;
  unsigned ReadTimeoutSeconds = 4;
  // The local address this machine's end of the connection is bound to; empty for the system's
  // choice. Tests give every case a loopback address of its own, which the lobby counts apart.
  std::string SourceAddress;
};

// The built-in parameters, decoded from their stored texts: database "velmora" on 127.0.0.1 as
// the lobby user, on port 3307 (3306 is left to a system database server, which installing
// MariaDB starts on many machines).
LobbyConfig BuiltInLobbyConfig();

// The built-in parameters with the plain "Host", "Port", "User", "Password" and "Database" keys of
// section "Lobby" of "VLM.ini" in the given folder laid over them, each only when present. An
// empty host, user or database and a port that is not a number from 1 to 65535 are ignored.
LobbyConfig LoadLobbyConfig(const std::filesystem::path& exeFolder);

}  // namespace vlm
