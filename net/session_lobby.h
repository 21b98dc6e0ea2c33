// The lobby's statements as the host, the session browser and the network roles use them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lobbyrows/lobby_session.h"
#include "lobbyrows/session_ad.h"
#include "net/lobby_config.h"

namespace vlm {

class LobbyDb;

// The game's version text; the list shows only sessions of this version.
inline constexpr std::string_view kLobbyVersion = "1.0.0.4";

// The error text of a statement whose connection could not be made.
inline constexpr std::string_view kLobbyConnectError = "Error connecting to MySQL server";

// A host refreshes its row this often while its session is open; rows not refreshed for
// kLobbyStaleSeconds are no longer listed (their host is gone).
inline constexpr int kLobbyHeartbeatSeconds = 60;
inline constexpr int kLobbyStaleSeconds = 180;

// The outcome of a statement: done, lobby unreachable (with the reason in plain words), or
// failed with the server's error text (for the error dialog).
struct LobbyResult {
  enum class Status { Done, Unreachable, Failed };
  Status status = Status::Done;
  std::string Error;
  std::string Reason;  // for Unreachable: e.g. "The lobby at 127.0.0.1:3307 does not answer"

  bool Done() const { return status == Status::Done; }
};

// A new random host secret: 32 bytes as 64 hexadecimal digits. Only its digest reaches the
// lobby's table; refreshing and removing the row need the secret itself.
std::string NewHostSecret();

// The lobby statements on one connection, made by the first statement and kept until the object
// goes (or the connection is lost; the next statement then makes a new one). Not thread-safe: one
// thread at a time (the lobby worker's). The configuration's timeouts bound every wait.
class SessionLobby {
 public:
  explicit SessionLobby(LobbyConfig config);
  ~SessionLobby();
  SessionLobby(const SessionLobby&) = delete;
  SessionLobby& operator=(const SessionLobby&) = delete;
  const LobbyConfig& Config() const { return config_; }

  // Makes the connection when there is none.
  LobbyResult Connect();
  // Closes the connection (the next statement makes a new one).
  void Disconnect();
  // Registers a session with Players = 1 under the host's secret (a row of the same secret is
  // replaced). The lobby lists it at the address it sees the host at.
  LobbyResult Register(const SessionAd& ad, std::string_view secret);
  // Marks the row of this secret as alive and sets its filled seats.
  LobbyResult Refresh(std::string_view secret, int players);
  // The row of this secret goes (doing nothing when there is none).
  LobbyResult Remove(std::string_view secret);
  // The fresh sessions of this version, in table order; `sessions` is emptied first and stays
  // empty on failure.
  LobbyResult ListSessions(std::vector<LobbySession>& sessions);

 private:
  // Runs one statement on the connection, making it first when needed; a connection the server
  // closed meanwhile (idle too long) is made again once.
  template <typename Statement>
  LobbyResult Run(Statement statement);

  LobbyConfig config_;
  std::unique_ptr<LobbyDb> db_;
};

// The list query, in plain text.
std::string LobbyListQuery();

// The reason a lobby could not be reached, in plain words, from the connector's error number and
// text and whether the attempt failed at once (a refusal) or only after waiting (no answer),
// e.g. "The lobby at 127.0.0.1:3307 does not answer".
std::string LobbyUnreachableReason(const LobbyConfig& config, unsigned errorNumber,
                                   std::string_view errorText, bool failedAtOnce);

}  // namespace vlm
