#!/usr/bin/env bash
# Runs the session lobby: a local MariaDB server holding the database "velmora" with the table
# vlm_sessions and the lobby user the game signs in as.
#
#   scripts/lobby-server.sh start    start it (setting up the data folder on first use), or make
#                                    sure the schema and the lobby user are in place when it runs
#   scripts/lobby-server.sh stop     stop it
#   scripts/lobby-server.sh status   tell whether it runs (exit status 0) or not (3)
#
# VELMORA_LOBBY_DATA  data folder (default ${XDG_DATA_HOME:-~/.local/share}/velmora/lobby)
# VELMORA_LOBBY_PORT  TCP port (default 3307, the game's default lobby port; 3306 is left to a
#                     system database server)
# VELMORA_LOBBY_BIND  address to listen on (default 0.0.0.0, so that players on the LAN can
#                     reach the lobby; 127.0.0.1 keeps it to this machine)
#
# The server's administrator is reached only through the data folder's socket, by the system
# user who started it (and root); over TCP only the lobby user can sign in.
set -euo pipefail

data=${VELMORA_LOBBY_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/velmora/lobby}
port=${VELMORA_LOBBY_PORT:-3307}
bind=${VELMORA_LOBBY_BIND:-0.0.0.0}

# The lobby user's name and password are built into every copy of the game, so they are public
# by nature: the user may only read and change rows of vlm_sessions. Keep these in step with the
# game's built-in stored texts (net/lobby_texts.h).
database=velmora
lobby_user=velmora_lobby
lobby_password=Rv7-castle-lobby-1004

mkdir -p "$data"
data=$(cd "$data" && pwd)
dbdir=$data/db
pidfile=$data/mariadbd.pid
logfile=$data/mariadbd.log
socket=$data/mariadbd.sock
# A Unix socket path has room for about 100 bytes; a deep data folder gets one in /tmp.
if [ ${#socket} -gt 100 ]; then
  socket=${TMPDIR:-/tmp}/velmora-lobby-$(id -u)-$(printf '%s' "$data" | cksum | cut -d' ' -f1).sock
fi

me=$(id -un)
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(--user=root); fi

die() {
  echo "lobby-server: $*" >&2
  exit 1
}

command -v mariadbd >/dev/null 2>&1 || [ -x /usr/sbin/mariadbd ] ||
  die "mariadbd is missing: install the package mariadb-server (scripts/install-deps.sh does)"
mariadbd_bin=$(command -v mariadbd 2>/dev/null || echo /usr/sbin/mariadbd)

admin() {
  mariadb --no-defaults --protocol=socket --socket="$socket" -u "$me" --batch --skip-column-names "$@"
}

server_pid() {
  [ -f "$pidfile" ] || return 1
  local pid
  pid=$(cat "$pidfile" 2>/dev/null) || return 1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && echo "$pid"
}

answers() {
  mariadb-admin --no-defaults --protocol=socket --socket="$socket" -u "$me" \
    --connect-timeout=2 ping >/dev/null 2>&1
}

# The database, the table and the lobby user with exactly its rights; safe to run again.
ensure_schema() {
  admin <<SQL
CREATE DATABASE IF NOT EXISTS \`$database\` CHARACTER SET utf8mb4;
CREATE TABLE IF NOT EXISTS \`$database\`.vlm_sessions (
  ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  MaxPlayers TINYINT UNSIGNED NOT NULL,
  Players TINYINT UNSIGNED NOT NULL,
  Name VARCHAR(100) NOT NULL,
  GameType VARCHAR(16) NOT NULL,
  IP VARCHAR(45) NOT NULL,
  Pass VARCHAR(128) NOT NULL DEFAULT '',
  Version VARCHAR(16) NOT NULL,
  Heartbeat TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY by_ip (IP),
  KEY by_version (Version, Heartbeat)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
CREATE USER IF NOT EXISTS '$lobby_user'@'%' IDENTIFIED BY '$lobby_password';
ALTER USER '$lobby_user'@'%' IDENTIFIED BY '$lobby_password';
SQL
  # The rights are reset only when they differ, so that games signed in meanwhile are never
  # refused for a moment.
  local rights="GRANT SELECT, INSERT, UPDATE, DELETE ON \`$database\`.\`vlm_sessions\` TO \`$lobby_user\`@\`%\`"
  local grants
  grants=$(admin -e "SHOW GRANTS FOR '$lobby_user'@'%'")
  if [ "$(printf '%s\n' "$grants" | grep -c .)" -ne 2 ] ||
    ! printf '%s\n' "$grants" | grep -qxF "$rights" ||
    ! printf '%s\n' "$grants" | grep -q "^GRANT USAGE ON \*\.\* TO"; then
    admin <<SQL
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$lobby_user'@'%';
GRANT SELECT, INSERT, UPDATE, DELETE ON \`$database\`.vlm_sessions TO '$lobby_user'@'%';
SQL
  fi
  # No anonymous accounts.
  local anonymous
  anonymous=$(admin -e "SELECT CONCAT('DROP USER ''''@''', Host, ''';') FROM mysql.user WHERE User = ''")
  if [ -n "$anonymous" ]; then admin -e "$anonymous"; fi
}

start() {
  if server_pid >/dev/null && answers; then
    ensure_schema
    echo "lobby running on port $(cat "$data/port" 2>/dev/null || echo "$port") (data in $data)"
    return 0
  fi
  if [ ! -d "$dbdir/mysql" ]; then
    rm -rf "$dbdir"
    mkdir -p "$dbdir"
    mariadb-install-db --no-defaults "${as_user[@]}" --datadir="$dbdir" --skip-test-db \
      --auth-root-authentication-method=socket --auth-root-socket-user="$me" \
      --skip-name-resolve >"$data/install.log" 2>&1 ||
      die "could not set up $dbdir (see $data/install.log)"
  fi
  rm -f "$pidfile"
  echo "$port" >"$data/port"
  echo "$socket" >"$data/socket"
  # Detached, with no inherited terminal or pipes, so that it outlives this script.
  setsid "$mariadbd_bin" --no-defaults "${as_user[@]}" --datadir="$dbdir" --socket="$socket" \
    --port="$port" --bind-address="$bind" --pid-file="$pidfile" --log-error="$logfile" \
    --skip-name-resolve --innodb-buffer-pool-size=32M --innodb-log-file-size=16M \
    --max-connections=200 </dev/null >/dev/null 2>&1 &
  local launched=$!
  for _ in $(seq 1 300); do
    if answers; then
      ensure_schema
      echo "lobby running on port $port (data in $data)"
      return 0
    fi
    kill -0 "$launched" 2>/dev/null || break
    sleep 0.2
  done
  kill "$launched" 2>/dev/null || true
  tail -n 20 "$logfile" >&2 2>/dev/null || true
  die "the lobby server did not start (see $logfile)"
}

stop() {
  local pid
  if ! pid=$(server_pid); then
    echo "lobby not running"
    return 0
  fi
  kill -TERM "$pid"
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || {
      echo "lobby stopped"
      return 0
    }
    sleep 0.2
  done
  kill -KILL "$pid" 2>/dev/null || true
  echo "lobby killed after it did not stop in time"
}

status() {
  if server_pid >/dev/null && answers; then
    echo "lobby running on port $(cat "$data/port" 2>/dev/null || echo "$port") (data in $data)"
    return 0
  fi
  echo "lobby not running"
  return 3
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  status) status ;;
  *)
    echo "usage: $0 start|stop|status" >&2
    exit 2
    ;;
esac
