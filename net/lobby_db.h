// One connection to the lobby database and the prepared statements run on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/lobby_config.h"

typedef struct st_mysql MYSQL;
typedef struct st_mysql_stmt MYSQL_STMT;
typedef struct st_mysql_bind MYSQL_BIND;

namespace vlm {

// A statement's parameter: text, or a whole number.
struct LobbyValue {
  std::string Text;
  std::optional<long long> Number;
  LobbyValue(std::string text) : Text(std::move(text)) {}
  LobbyValue(const char* text) : Text(text) {}
  LobbyValue(long long number) : Number(number) {}
};

// Rows of a query: the column names, then each row's values as text (NULL reads as "").
struct LobbyRows {
  std::vector<std::string> Columns;
  std::vector<std::vector<std::string>> Rows;
};

// A connection made for one operation and closed when the object goes. Statements go through
// the server's prepared-statement protocol only: their texts are fixed and every value travels
// as a bound parameter, so no value can change what a statement does.
class LobbyDb {
 public:
  // Connects with the configuration's timeouts; Connected() tells whether that worked.
  explicit LobbyDb(const LobbyConfig& config);
  ~LobbyDb();
  LobbyDb(const LobbyDb&) = delete;
  LobbyDb& operator=(const LobbyDb&) = delete;

  bool Connected() const { return connected_; }
  // The last failure's text: the server's error text, or the connector's when it never got one.
  const std::string& Error() const { return error_; }
  // Whether the last failure was a deadlock or lock wait that the server broke off, after which
  // the transaction may simply be run again.
  bool LastFailureWasDeadlock() const;
  // The connector's or the server's number of the last failure (0 for none or our own).
  unsigned ErrorNumber() const { return errno_; }
  // Whether the last failure lost the connection, so it must be made again.
  bool LastFailureLostConnection() const;

  // Runs a statement; the affected row count, or nullopt on failure.
  std::optional<unsigned long long> Execute(std::string_view sql,
                                            const std::vector<LobbyValue>& params = {});
  // Runs a query and reads its whole result; nullopt on failure.
  std::optional<LobbyRows> Query(std::string_view sql, const std::vector<LobbyValue>& params = {});

  // Several statements as one: Begin, then Commit or Rollback (a connection that closes without
  // Commit rolls back).
  bool Begin();
  bool Commit();
  void Rollback();

 private:
  void TakeError();
  std::string StatementError(MYSQL_STMT* stmt);
  // A prepared statement with its values bound, or nullptr with Error() set.
  MYSQL_STMT* Prepare(std::string_view sql, const std::vector<LobbyValue>& params,
                      std::vector<MYSQL_BIND>& binds);

  MYSQL* mysql_ = nullptr;
  bool connected_ = false;
  std::string error_;
  unsigned errno_ = 0;
};

}  // namespace vlm
