#include "net/lobby_db.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <cstring>
#include <memory>

namespace vlm {
namespace {

struct StmtCloser {
  void operator()(MYSQL_STMT* stmt) const { mysql_stmt_close(stmt); }
};
using Stmt = std::unique_ptr<MYSQL_STMT, StmtCloser>;

struct ResultFreer {
  void operator()(MYSQL_RES* result) const { mysql_free_result(result); }
};

// The bound parameters and the storage they point into, alive while the statement runs.
struct Params {
  std::vector<MYSQL_BIND> binds;
  std::vector<unsigned long> lengths;

  explicit Params(const std::vector<LobbyValue>& values)
      : binds(values.size()), lengths(values.size()) {
    for (std::size_t n = 0; n < values.size(); ++n) {
      MYSQL_BIND& bind = binds[n];
      std::memset(&bind, 0, sizeof bind);
      const LobbyValue& value = values[n];
      if (value.Number) {
        bind.buffer_type = MYSQL_TYPE_LONGLONG;
        bind.buffer = const_cast<long long*>(&*value.Number);
      } else {
        bind.buffer_type = MYSQL_TYPE_STRING;
        bind.buffer = const_cast<char*>(value.Text.data());
        lengths[n] = value.Text.size();
        bind.buffer_length = lengths[n];
        bind.length = &lengths[n];
      }
    }
  }
};

}  // namespace

LobbyDb::LobbyDb(const LobbyConfig& config) {
  // The connector's global set-up is not safe to race; this runs it once, before any connection.
  static const bool libraryReady = mysql_library_init(0, nullptr, nullptr) == 0;
  mysql_ = libraryReady ? mysql_init(nullptr) : nullptr;
  if (!mysql_) {
    error_ = "Out of memory";
    return;
  }
  const unsigned connectTimeout = config.ConnectTimeoutSeconds;
  const unsigned ioTimeout = config.ReadTimeoutSeconds;
  mysql_options(mysql_, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
  mysql_options(mysql_, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
  mysql_options(mysql_, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
  mysql_options(mysql_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  // Always TCP to the configured port: the connector would take "localhost" to mean the system
  // server's socket instead.
  const unsigned protocol = MYSQL_PROTOCOL_TCP;
  mysql_options(mysql_, MYSQL_OPT_PROTOCOL, &protocol);
  if (!config.SourceAddress.empty())
    mysql_options(mysql_, MYSQL_OPT_BIND, config.SourceAddress.c_str());
  const char* database = config.Database.empty() ? nullptr : config.Database.c_str();
  connected_ =
      mysql_real_connect(mysql_, config.Host.c_str(), config.User.c_str(), config.Password.c_str(),
                         database, config.Port, nullptr, 0) != nullptr;
  if (!connected_) TakeError();
}

LobbyDb::~LobbyDb() {
  if (mysql_) mysql_close(mysql_);
}

namespace {
// A newer server's close of a connection left idle too long (ER_CLIENT_INTERACTION_TIMEOUT); the
// connector's headers may give this number another name.
constexpr unsigned kIdleConnectionClosed = 4031;
}  // namespace

bool LobbyDb::LastFailureWasDeadlock() const {
  return errno_ == ER_LOCK_DEADLOCK || errno_ == ER_LOCK_WAIT_TIMEOUT;
}

bool LobbyDb::LastFailureLostConnection() const {
  return errno_ == CR_SERVER_GONE_ERROR || errno_ == CR_SERVER_LOST ||
         errno_ == kIdleConnectionClosed || errno_ == CR_SERVER_LOST_EXTENDED;
}

void LobbyDb::TakeError() {
  errno_ = mysql_ ? mysql_errno(mysql_) : 0;
  const char* text = mysql_ ? mysql_error(mysql_) : "";
  error_ = (text && *text) ? text : "Lobby statement failed";
}

std::string LobbyDb::StatementError(MYSQL_STMT* stmt) {
  errno_ = stmt ? mysql_stmt_errno(stmt) : mysql_errno(mysql_);
  const char* text = stmt ? mysql_stmt_error(stmt) : mysql_error(mysql_);
  return (text && *text) ? text : "Lobby statement failed";
}

MYSQL_STMT* LobbyDb::Prepare(std::string_view sql, const std::vector<LobbyValue>& params,
                             std::vector<MYSQL_BIND>& binds) {
  MYSQL_STMT* stmt = mysql_stmt_init(mysql_);
  if (!stmt || mysql_stmt_prepare(stmt, sql.data(), sql.size()) != 0) {
    error_ = StatementError(stmt);
  } else if (mysql_stmt_param_count(stmt) != params.size()) {
    errno_ = 0;
    error_ = "Lobby statement has the wrong number of values";
  } else if (!params.empty() && mysql_stmt_bind_param(stmt, binds.data()) != 0) {
    error_ = StatementError(stmt);
  } else {
    return stmt;
  }
  if (stmt) mysql_stmt_close(stmt);
  return nullptr;
}

std::optional<unsigned long long> LobbyDb::Execute(std::string_view sql,
                                                   const std::vector<LobbyValue>& params) {
  if (!connected_) return std::nullopt;
  Params bound(params);
  Stmt stmt(Prepare(sql, params, bound.binds));
  if (!stmt) return std::nullopt;
  if (mysql_stmt_execute(stmt.get()) != 0) {
    error_ = StatementError(stmt.get());
    return std::nullopt;
  }
  const unsigned long long affected = mysql_stmt_affected_rows(stmt.get());
  // A routine's call ends with a status of its own after any results; read them all, so that
  // the connection is ready for the next statement.
  for (;;) {
    const int more = mysql_stmt_next_result(stmt.get());
    if (more == -1) break;
    if (more > 0) {
      error_ = StatementError(stmt.get());
      return std::nullopt;
    }
    mysql_stmt_free_result(stmt.get());
  }
  return affected;
}

std::optional<LobbyRows> LobbyDb::Query(std::string_view sql,
                                        const std::vector<LobbyValue>& params) {
  if (!connected_) return std::nullopt;
  Params bound(params);
  Stmt stmt(Prepare(sql, params, bound.binds));
  if (!stmt) return std::nullopt;
  auto fail = [&]() -> std::optional<LobbyRows> {
    error_ = StatementError(stmt.get());
    return std::nullopt;
  };
  // With max_length filled in, every column's buffer is sized once from the stored result.
  const my_bool updateMaxLength = 1;
  mysql_stmt_attr_set(stmt.get(), STMT_ATTR_UPDATE_MAX_LENGTH, &updateMaxLength);
  if (mysql_stmt_execute(stmt.get()) != 0 || mysql_stmt_store_result(stmt.get()) != 0) {
    return fail();
  }
  std::unique_ptr<MYSQL_RES, ResultFreer> meta(mysql_stmt_result_metadata(stmt.get()));
  if (!meta) return fail();
  const unsigned columns = mysql_num_fields(meta.get());
  const MYSQL_FIELD* fields = mysql_fetch_fields(meta.get());
  LobbyRows rows;
  for (unsigned c = 0; c < columns; ++c) rows.Columns.emplace_back(fields[c].name);

  std::vector<MYSQL_BIND> binds(columns);
  std::vector<std::string> buffers(columns);
  std::vector<unsigned long> lengths(columns);
  std::vector<my_bool> nulls(columns);
  for (unsigned c = 0; c < columns; ++c) {
    // Every column is read as text; numbers and times are converted by the connector.
    buffers[c].resize(std::max<unsigned long>(fields[c].max_length, 64) + 1);
    std::memset(&binds[c], 0, sizeof binds[c]);
    binds[c].buffer_type = MYSQL_TYPE_STRING;
    binds[c].buffer = buffers[c].data();
    binds[c].buffer_length = buffers[c].size();
    binds[c].length = &lengths[c];
    binds[c].is_null = &nulls[c];
  }
  if (columns > 0 && mysql_stmt_bind_result(stmt.get(), binds.data()) != 0) return fail();
  rows.Rows.reserve(mysql_stmt_num_rows(stmt.get()));
  for (;;) {
    const int status = mysql_stmt_fetch(stmt.get());
    if (status == MYSQL_NO_DATA) break;
    if (status == 1) return fail();
    std::vector<std::string>& row = rows.Rows.emplace_back(columns);
    for (unsigned c = 0; c < columns; ++c) {
      if (nulls[c]) continue;
      if (lengths[c] <= binds[c].buffer_length) {
        row[c].assign(buffers[c].data(), lengths[c]);
      } else {
        // Longer than the column's largest value promised (MYSQL_DATA_TRUNCATED): fetch it whole.
        row[c].assign(lengths[c], '\0');
        MYSQL_BIND whole{};
        whole.buffer_type = MYSQL_TYPE_STRING;
        whole.buffer = row[c].data();
        whole.buffer_length = lengths[c];
        if (mysql_stmt_fetch_column(stmt.get(), &whole, c, 0) != 0) return fail();
      }
    }
  }
  return rows;
}

bool LobbyDb::Begin() {
  if (!connected_) return false;
  if (mysql_autocommit(mysql_, 0) != 0) {
    TakeError();
    return false;
  }
  return true;
}

bool LobbyDb::Commit() {
  if (!connected_) return false;
  if (mysql_commit(mysql_) != 0) {
    TakeError();
    return false;
  }
  mysql_autocommit(mysql_, 1);
  return true;
}

void LobbyDb::Rollback() {
  if (!connected_) return;
  mysql_rollback(mysql_);
  mysql_autocommit(mysql_, 1);
}

}  // namespace vlm
