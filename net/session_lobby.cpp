#include "net/session_lobby.h"

#include <algorithm>

#include "net/hidden_text.h"
#include "net/lobby_db.h"
#include "net/lobby_password.h"
#include "net/lobby_texts.h"

namespace vlm {
namespace {

LobbyResult Unreachable() {
  return {LobbyResult::Status::Unreachable, std::string(kLobbyConnectError)};
}

LobbyResult Failed(const LobbyDb& db) {
  return {LobbyResult::Status::Failed, db.Error()};
}

}  // namespace

bool SessionPasswordAccepted(const LobbySession& session, std::string_view typed) {
  return SessionPassMatches(session.Pass, typed);
}

std::string LobbyListQuery() {
  return "SELECT * FROM vlm_sessions WHERE Version=\"" + std::string(kLobbyVersion) +
         "\" AND Heartbeat >= NOW() - INTERVAL " + std::to_string(kLobbyStaleSeconds) +
         " SECOND ORDER BY ID";
}

bool SessionLobby::ProbeLobby() const {
  LobbyDb db(config_);
  return db.Connected() && db.Query(HiddenTextDecoder(stored_text::kProbe)).has_value();
}

LobbyResult SessionLobby::InsertSession(const SessionAd& ad) const {
  LobbyDb db(config_);
  if (!db.Connected()) return Unreachable();
  const std::string removal = HiddenTextDecoder(stored_text::kRemoval);
  const std::string insert = HiddenTextDecoder(stored_text::kInsertLine1) + "\n" +
                             HiddenTextDecoder(stored_text::kInsertLine2);
  const std::vector<LobbyValue> values = {static_cast<long long>(ad.MaxPlayers),
                                          ad.Name,
                                          ad.GameType,
                                          ad.IP,
                                          SessionPassDigest(ad.Password),
                                          std::string(kLobbyVersion)};
  // Read-committed: the removal of a row that is not there takes no gap lock, so hosts
  // registering at the same moment do not block each other. A deadlock the server breaks all
  // the same is tried again.
  if (!db.Execute("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED")) return Failed(db);
  for (int attempt = 1;; ++attempt) {
    if (db.Begin() && db.Execute(removal, {ad.IP}) && db.Execute(insert, values) && db.Commit()) {
      return {};
    }
    LobbyResult result = Failed(db);
    db.Rollback();
    if (attempt == 3 || !db.LastFailureWasDeadlock()) return result;
  }
}

LobbyResult SessionLobby::RunByIp(std::string_view storedSql, std::string_view ip) const {
  LobbyDb db(config_);
  if (!db.Connected()) return Unreachable();
  if (!db.Execute(HiddenTextDecoder(storedSql), {std::string(ip)})) return Failed(db);
  return {};
}

LobbyResult SessionLobby::JoinSession(std::string_view ip) const {
  return RunByIp(stored_text::kJoin, ip);
}

LobbyResult SessionLobby::RemoveSession(std::string_view ip) const {
  return RunByIp(stored_text::kRemoval, ip);
}

LobbyResult SessionLobby::RefreshHeartbeat(std::string_view ip) const {
  return RunByIp(stored_text::kHeartbeat, ip);
}

LobbyResult SessionLobby::ListSessions(std::vector<LobbySession>& sessions) const {
  sessions.clear();
  LobbyDb db(config_);
  if (!db.Connected()) return Unreachable();
  const auto rows = db.Query(LobbyListQuery());
  if (!rows) return Failed(db);
  // Columns by name, so that the order in the table does not matter.
  auto column = [&](std::string_view name) -> int {
    const auto& names = rows->Columns;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
  };
  const int id = column("ID"), maxPlayers = column("MaxPlayers"), players = column("Players"),
            name = column("Name"), gameType = column("GameType"), ip = column("IP"),
            pass = column("Pass"), version = column("Version");
  auto at = [](const std::vector<std::string>& row, int c) {
    return c < 0 ? std::string() : row[c];
  };
  sessions.reserve(rows->Rows.size());
  for (const auto& row : rows->Rows) {
    sessions.push_back({at(row, id), at(row, maxPlayers), at(row, players), at(row, name),
                        at(row, gameType), at(row, ip), at(row, pass), at(row, version)});
  }
  return {};
}

}  // namespace vlm
