#include "net/session_lobby.h"

#include <errmsg.h>
#include <mysqld_error.h>
#include <openssl/rand.h>

#include <algorithm>
#include <chrono>

#include "net/hidden_text.h"
#include "net/lobby_db.h"
#include "net/lobby_texts.h"

namespace vlm {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Numbers of the connector (its own 20xx) and the server that mean the lobby was never reached.
bool IsConnectFailure(unsigned number) {
  return (number >= CR_MIN_ERROR && number < 2100) || number == ER_CON_COUNT_ERROR ||
         number == ER_ACCESS_DENIED_ERROR || number == ER_TOO_MANY_USER_CONNECTIONS ||
         number == ER_USER_LIMIT_REACHED || number == ER_HOST_IS_BLOCKED ||
         number == ER_HOST_NOT_PRIVILEGED;
}

}  // namespace

std::string NewHostSecret() {
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return {};  // the lobby refuses an empty secret
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

std::string LobbyListQuery() {
  return "SELECT * FROM vlm_sessions WHERE Version=\"" + std::string(kLobbyVersion) +
         "\" AND Heartbeat >= NOW() - INTERVAL " + std::to_string(kLobbyStaleSeconds) +
         " SECOND ORDER BY ID";
}

std::string LobbyUnreachableReason(const LobbyConfig& config, unsigned number,
                                   std::string_view text, bool failedAtOnce) {
  const std::string at = "The lobby at " + config.Host + ":" + std::to_string(config.Port);
  switch (number) {
    case CR_UNKNOWN_HOST:
      return "The lobby's address " + config.Host + " is not known";
    case ER_CON_COUNT_ERROR:
    case ER_TOO_MANY_USER_CONNECTIONS:  // the lobby user's allowance is taken
    case ER_USER_LIMIT_REACHED:
      return at + " is full; try again later";
    case ER_ACCESS_DENIED_ERROR:
      return at + " does not let the game in (check User and Password in VLM.ini)";
    case ER_HOST_IS_BLOCKED:
    case ER_HOST_NOT_PRIVILEGED:
      return at + " does not let this machine in";
    default:
      break;
  }
  // The connector does not always pass the system's reason on ("(115)" for a refusal): a
  // connection that fails before any wait was refused.
  if (Contains(text, "(111)") || Contains(text, "refused") ||
      (failedAtOnce && (number == 2002 || number == 2003)))
    return at + " refuses connections";
  if (Contains(text, "(113)") || Contains(text, "(101)") || Contains(text, "unreachable"))
    return at + " cannot be reached from this network";
  return at + " does not answer";
}

SessionLobby::SessionLobby(LobbyConfig config) : config_(std::move(config)) {}
SessionLobby::~SessionLobby() = default;

LobbyResult SessionLobby::Connect() {
  if (db_ && db_->Connected()) return {};
  const auto started = std::chrono::steady_clock::now();
  db_ = std::make_unique<LobbyDb>(config_);
  if (db_->Connected()) return {};
  // A refusal comes at once; a lobby that does not answer takes the whole connect timeout.
  const auto half = std::chrono::milliseconds(500 * std::max(1u, config_.ConnectTimeoutSeconds));
  const bool atOnce = std::chrono::steady_clock::now() - started < half;
  LobbyResult result{LobbyResult::Status::Unreachable, std::string(kLobbyConnectError),
                     LobbyUnreachableReason(config_, db_->ErrorNumber(), db_->Error(), atOnce)};
  db_.reset();
  return result;
}

void SessionLobby::Disconnect() {
  db_.reset();
}

template <typename Statement>
LobbyResult SessionLobby::Run(Statement statement) {
  for (int attempt = 1;; ++attempt) {
    const bool fresh = !db_;
    if (LobbyResult connected = Connect(); !connected.Done()) return connected;
    const auto started = std::chrono::steady_clock::now();
    if (statement(*db_)) return {};
    const unsigned number = db_->ErrorNumber();
    LobbyResult failed{LobbyResult::Status::Failed, db_->Error(), {}};
    if (!db_->LastFailureLostConnection() && !IsConnectFailure(number)) return failed;
    db_.reset();
    // A kept connection that the server closed while it was idle fails at once: make it again,
    // once. One that timed out waiting for an answer means the lobby does not answer.
    const bool quick = std::chrono::steady_clock::now() - started < std::chrono::seconds(1);
    if (fresh || attempt > 1 || !quick) {
      return {LobbyResult::Status::Unreachable, std::string(kLobbyConnectError),
              LobbyUnreachableReason(config_, number, failed.Error, false)};
    }
  }
}

LobbyResult SessionLobby::Register(const SessionAd& ad, std::string_view secret) {
  const std::string sql = HiddenTextDecoder(stored_text::kRegister);
  const std::vector<LobbyValue> values = {std::string(secret),
                                          static_cast<long long>(ad.MaxPlayers),
                                          ad.Name,
                                          ad.GameType,
                                          ad.IP,
                                          static_cast<long long>(ad.NeedsPassword ? 1 : 0),
                                          std::string(kLobbyVersion)};
  // Hosts registering at the same moment may deadlock in the server, which breaks one off: that
  // one is simply tried again.
  for (int attempt = 1;; ++attempt) {
    bool deadlock = false;
    LobbyResult result = Run([&](LobbyDb& db) {
      if (db.Execute(sql, values)) return true;
      deadlock = db.LastFailureWasDeadlock();
      return false;
    });
    if (result.Done() || !deadlock || attempt == 5) return result;
  }
}

LobbyResult SessionLobby::Refresh(std::string_view secret, int players) {
  const std::string sql = HiddenTextDecoder(stored_text::kRefresh);
  return Run([&](LobbyDb& db) {
    return db.Execute(sql, {std::string(secret), static_cast<long long>(players)}).has_value();
  });
}

LobbyResult SessionLobby::Remove(std::string_view secret) {
  const std::string sql = HiddenTextDecoder(stored_text::kRemoval);
  return Run([&](LobbyDb& db) { return db.Execute(sql, {std::string(secret)}).has_value(); });
}

LobbyResult SessionLobby::ListSessions(std::vector<LobbySession>& sessions) {
  sessions.clear();
  std::optional<LobbyRows> rows;
  LobbyResult result = Run([&](LobbyDb& db) {
    rows = db.Query(LobbyListQuery());
    return rows.has_value();
  });
  if (!result.Done()) return result;
  // Columns by name, so that the order in the table does not matter.
  auto column = [&](std::string_view name) -> int {
    const auto& names = rows->Columns;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
  };
  const int id = column("ID"), maxPlayers = column("MaxPlayers"), players = column("Players"),
            name = column("Name"), gameType = column("GameType"), ip = column("IP"),
            pass = column("Pass"), version = column("Version");
  auto at = [](std::vector<std::string>& row, int c) {
    return c < 0 ? std::string() : std::move(row[c]);
  };
  sessions.reserve(rows->Rows.size());
  for (auto& row : rows->Rows) {
    sessions.push_back({at(row, id), at(row, maxPlayers), at(row, players), at(row, name),
                        at(row, gameType), at(row, ip), at(row, pass), at(row, version)});
  }
  return {};
}

}  // namespace vlm
