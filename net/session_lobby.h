// The lobby's statements as the host, the session browser and the network roles use them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lobbyrows/lobby_session.h"
#include "net/lobby_config.h"

namespace vlm {

// The game's version text; the list shows only sessions of this version.
inline constexpr std::string_view kLobbyVersion = "1.0.0.4";

// The error text of a statement whose connection could not be made.
inline constexpr std::string_view kLobbyConnectError = "Error connecting to MySQL server";

// A host refreshes its row this often while its session is open; rows not refreshed for
// kLobbyStaleSeconds are no longer listed (their host is gone).
inline constexpr int kLobbyHeartbeatSeconds = 60;
inline constexpr int kLobbyStaleSeconds = 180;

// Whether the typed password lets the player into the session (always, when it has none).
bool SessionPasswordAccepted(const LobbySession& session, std::string_view typed);

// What a host announces.
struct SessionAd {
  int MaxPlayers = 2;    // SeatCount, 2 to 4
  std::string Name;      // as typed
  std::string GameType;  // "Duel", "WAR!", "Cycle", "Team" or "none"
  std::string IP;        // the host's LocalIP, which also finds its row later
  std::string Password;  // as typed, empty for none; only its digest is stored
};

// The outcome of a statement: done, lobby unreachable, or failed with the server's error text
// (for the error dialog).
struct LobbyResult {
  enum class Status { Done, Unreachable, Failed };
  Status status = Status::Done;
  std::string Error;

  bool Done() const { return status == Status::Done; }
};

// The lobby statements. Each call makes its own connection and closes it before returning, so
// nothing is held open between calls; the configuration's timeouts bound how long one waits.
class SessionLobby {
 public:
  explicit SessionLobby(LobbyConfig config) : config_(std::move(config)) {}
  const LobbyConfig& Config() const { return config_; }

  // Whether the lobby answers a query its user may run.
  bool ProbeLobby() const;
  // Registers a session: earlier rows of the same IP go, the new row comes with Players = 1,
  // all in one transaction (a failure leaves the table as it was).
  LobbyResult InsertSession(const SessionAd& ad) const;
  // One more seat filled in the row of this IP.
  LobbyResult JoinSession(std::string_view ip) const;
  // The row of this IP goes (doing nothing when there is none).
  LobbyResult RemoveSession(std::string_view ip) const;
  // Marks the row of this IP as alive; the host calls it every kLobbyHeartbeatSeconds.
  LobbyResult RefreshHeartbeat(std::string_view ip) const;
  // The fresh sessions of this version, in table order; `sessions` is emptied first and stays
  // empty on failure.
  LobbyResult ListSessions(std::vector<LobbySession>& sessions) const;

 private:
  LobbyResult RunByIp(std::string_view storedSql, std::string_view ip) const;

  LobbyConfig config_;
};

// The list query, in plain text.
std::string LobbyListQuery();

}  // namespace vlm
