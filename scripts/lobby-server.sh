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
# VELMORA_LOBBY_BIND  address to listen on (default 127.0.0.1, this machine only; 0.0.0.0 lets
#                     players on the LAN or the internet reach the lobby)
#
# The server's administrator is reached only through the data folder's socket, by the system
# user who started it (and root); over TCP only the lobby user can sign in.
set -euo pipefail

data=${VELMORA_LOBBY_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/velmora/lobby}
port=${VELMORA_LOBBY_PORT:-3307}
bind=${VELMORA_LOBBY_BIND:-127.0.0.1}

# The lobby user's name and password are built into every copy of the game, so they are public
# by nature: the user may only read the open sessions and call the lobby's routines. Keep these in step with the
# game's built-in stored texts (net/lobby_texts.h).
database=velmora
lobby_user=velmora_lobby
lobby_password=Rv7-castle-lobby-1004

# What keeps one stranger from blocking everyone (see the README): a statement of the lobby user
# stops after this many seconds, a row lock is waited for at most lock_wait seconds, a connection
# idle for idle_seconds is closed, and the lobby user may hold lobby_connections of the server's
# max_connections at once (the rest is left to the administrator).
statement_seconds=3
lock_wait=2
idle_seconds=120
max_connections=500
lobby_connections=450
# Rows one address may hold at once; rows unrefreshed this long are stale (the game's rule).
rows_per_address=4
stale_seconds=180
# Names the form of the view, the routines and the warden below; change it with them.
form="velmora lobby 5"

mkdir -p "$data"
data=$(cd "$data" && pwd)
dbdir=$data/db
pidfile=$data/mariadbd.pid
logfile=$data/mariadbd.log
socket=$data/mariadbd.sock
# The server's temporary files stay in its own folder: servers of other data folders on this
# machine (another user's lobby, a test's) name theirs alike, and setting up a data folder next
# to another one's set-up in a shared /tmp fails now and then ("Unknown table
# 'mysql.tmp_user_sys'").
tmpdir=$data/tmp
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

# The server of this data folder, by the number it wrote down. After a crash the number may since
# belong to another process, so it counts only while that process is a server of this folder.
server_pid() {
  [ -f "$pidfile" ] || return 1
  local pid
  pid=$(cat "$pidfile" 2>/dev/null) || return 1
  [[ "$pid" =~ ^[0-9]+$ ]] || return 1
  kill -0 "$pid" 2>/dev/null || return 1
  tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qxF -- "--datadir=$dbdir" || return 1
  echo "$pid"
}

answers() {
  mariadb-admin --no-defaults --protocol=socket --socket="$socket" -u "$me" \
    --connect-timeout=2 ping >/dev/null 2>&1
}

# The lobby's form; safe to run again, and it brings a lobby of the older form (a plain table
# that the lobby user wrote directly) to this one.
#
# The rows live in vlm_session_rows, which only the locked account velmora_owner may touch. The
# lobby user reads them through the view vlm_sessions (no secret in it) and changes them only by
# calling the routines vlm_register, vlm_refresh and vlm_remove, which run with velmora_owner's
# rights: they check every value, take the heartbeat from the server's clock and the host's
# address from the connection, change a row only for the host that knows its secret (the table
# keeps only the secret's SHA-256) and keep at most $rows_per_address fresh rows per address.
ensure_schema() {
  local kind
  kind=$(admin -e "SELECT TABLE_TYPE FROM information_schema.TABLES
                   WHERE TABLE_SCHEMA = '$database' AND TABLE_NAME = 'vlm_sessions'")
  # A server started by an older form of this script gets the limits at once, too.
  admin <<SQL
SET GLOBAL innodb_lock_wait_timeout = $lock_wait, wait_timeout = $idle_seconds,
  interactive_timeout = $idle_seconds, max_connections = GREATEST(@@max_connections, $max_connections);
CREATE DATABASE IF NOT EXISTS \`$database\` CHARACTER SET utf8mb4;
CREATE USER IF NOT EXISTS 'velmora_owner'@'localhost' ACCOUNT LOCK;
ALTER USER 'velmora_owner'@'localhost' ACCOUNT LOCK;
SQL
  if [ "$kind" = "BASE TABLE" ]; then
    # The older form: its rows stay (nobody can change them now, so they go stale), their
    # password digests go, and the old table becomes the row store.
    admin <<SQL
USE \`$database\`;
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$lobby_user'@'%';
RENAME TABLE vlm_sessions TO vlm_session_rows;
ALTER TABLE vlm_session_rows
  ADD COLUMN NeedsPass BOOLEAN NOT NULL DEFAULT 0 AFTER IP,
  ADD COLUMN Secret BINARY(32) NULL,
  ADD COLUMN ClientAddr VARCHAR(64) NOT NULL DEFAULT '';
UPDATE vlm_session_rows SET NeedsPass = (Pass <> ''), ClientAddr = IP,
  Secret = UNHEX(SHA2(CONCAT(ID, ':', RAND(), ':', UUID()), 256));
ALTER TABLE vlm_session_rows DROP COLUMN Pass, MODIFY Secret BINARY(32) NOT NULL,
  ADD UNIQUE KEY by_secret (Secret), ADD KEY by_client (ClientAddr, Heartbeat);
SQL
  fi
  admin <<SQL
USE \`$database\`;
CREATE TABLE IF NOT EXISTS vlm_session_rows (
  ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
  MaxPlayers TINYINT UNSIGNED NOT NULL,
  Players TINYINT UNSIGNED NOT NULL,
  Name VARCHAR(100) NOT NULL,
  GameType VARCHAR(16) NOT NULL,
  IP VARCHAR(45) NOT NULL,
  NeedsPass BOOLEAN NOT NULL DEFAULT 0,
  Version VARCHAR(16) NOT NULL,
  Heartbeat TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  Secret BINARY(32) NOT NULL,
  ClientAddr VARCHAR(64) NOT NULL,
  UNIQUE KEY by_secret (Secret),
  KEY by_client (ClientAddr, Heartbeat),
  KEY by_version (Version, Heartbeat),
  KEY by_heartbeat (Heartbeat)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
-- The refresh's sweep of long-gone rows reads only those (a lobby of an older form lacks it).
ALTER TABLE vlm_session_rows ADD KEY IF NOT EXISTS by_heartbeat (Heartbeat);
-- One row per address that registers: vlm_register locks it, so that the registrations of one
-- address count and insert one at a time.
CREATE TABLE IF NOT EXISTS vlm_register_turns (
  ClientAddr VARCHAR(64) NOT NULL PRIMARY KEY,
  Used TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY by_used (Used)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
GRANT SELECT, INSERT, UPDATE, DELETE ON \`$database\`.vlm_session_rows
  TO 'velmora_owner'@'localhost';
GRANT SELECT, INSERT, UPDATE, DELETE ON \`$database\`.vlm_register_turns
  TO 'velmora_owner'@'localhost';

SQL
  # The view, the routines and the warden are made again only when they are of another form than
  # this script's, so that games using them meanwhile never find them missing.
  local made
  made=$(admin -e "SELECT (SELECT COUNT(*) FROM information_schema.ROUTINES
                           WHERE ROUTINE_SCHEMA = '$database' AND ROUTINE_COMMENT = '$form')
                        + (SELECT COUNT(*) FROM information_schema.EVENTS
                           WHERE EVENT_SCHEMA = '$database' AND EVENT_COMMENT = '$form')
                        + (SELECT COUNT(*) FROM information_schema.VIEWS
                           WHERE TABLE_SCHEMA = '$database' AND TABLE_NAME = 'vlm_sessions')")
  if [ "$made" != 5 ]; then
    admin <<SQL
USE \`$database\`;
-- Read through a temporary copy, so that a reader's FOR UPDATE locks none of the rows.
CREATE OR REPLACE ALGORITHM = TEMPTABLE DEFINER = 'velmora_owner'@'localhost'
  SQL SECURITY DEFINER VIEW vlm_sessions AS
  SELECT ID, MaxPlayers, Players, Name, GameType, IP, IF(NeedsPass, 'Yes', '') AS Pass, Version,
         Heartbeat
  FROM vlm_session_rows;

-- The routines keep the SQL mode they were made with, whatever mode the caller set.
SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION';
DELIMITER //
CREATE OR REPLACE DEFINER = 'velmora_owner'@'localhost' PROCEDURE vlm_register(
    IN host_secret TEXT, IN seat_count INT, IN game_name TEXT, IN type_text TEXT,
    IN lan_address TEXT, IN password_flag INT, IN version_text TEXT)
  MODIFIES SQL DATA SQL SECURITY DEFINER COMMENT '$form'
BEGIN
  DECLARE client VARCHAR(64) DEFAULT SUBSTRING_INDEX(USER(), '@', -1);
  DECLARE address VARCHAR(45);
  DECLARE fresh INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
  IF client LIKE '::ffff:%' THEN SET client = SUBSTRING(client, 8); END IF;
  IF host_secret IS NULL OR CHAR_LENGTH(host_secret) NOT BETWEEN 32 AND 128 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'The game sent no proper host secret';
  END IF;
  IF seat_count IS NULL OR seat_count NOT BETWEEN 2 AND 4 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A game has 2 to 4 seats';
  END IF;
  IF game_name IS NULL OR CHAR_LENGTH(game_name) NOT BETWEEN 1 AND 100 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A game name has 1 to 100 characters';
  END IF;
  IF type_text IS NULL OR BINARY type_text NOT IN ('Duel', 'WAR!', 'Cycle', 'Team', 'none') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Unknown game type';
  END IF;
  IF password_flag IS NULL OR password_flag NOT IN (0, 1) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bad password flag';
  END IF;
  IF version_text IS NULL OR version_text NOT REGEXP '^[0-9]{1,4}([.][0-9]{1,4}){0,3}\$' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bad game version';
  END IF;
  -- Others reach the host at the address the lobby sees; only a host on the lobby's own
  -- machine is listed at the address it names (its LAN address).
  IF client = 'localhost' OR client = '::1' OR client LIKE '127.%' THEN
    IF lan_address IS NULL OR lan_address NOT REGEXP '^[0-9]{1,3}([.][0-9]{1,3}){3}\$'
        OR INET_ATON(lan_address) IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Bad host address';
    END IF;
    SET address = lan_address;
  ELSE
    SET address = client;
  END IF;
  -- Read-committed takes no gap locks, so hosts registering at the same moment do not deadlock.
  SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
  START TRANSACTION;
  -- This address's turn: the row lock is held to the commit, so that registrations from one
  -- address take turns and each one counts the rows of those before it (read-committed reads
  -- afresh at every statement). Locking the address's session rows alone would not do: with
  -- none yet, there is nothing to lock.
  INSERT INTO vlm_register_turns (ClientAddr) VALUES (client)
    ON DUPLICATE KEY UPDATE Used = NOW();
  DELETE FROM vlm_session_rows WHERE Secret = UNHEX(SHA2(host_secret, 256));
  SELECT COUNT(*) INTO fresh FROM vlm_session_rows
    WHERE ClientAddr = client AND Heartbeat >= NOW() - INTERVAL $stale_seconds SECOND;
  IF fresh >= $rows_per_address THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Too many open games from this address';
  END IF;
  DELETE FROM vlm_session_rows
    WHERE ClientAddr = client AND Heartbeat < NOW() - INTERVAL $stale_seconds SECOND;
  INSERT INTO vlm_session_rows
    (MaxPlayers, Players, Name, GameType, IP, NeedsPass, Version, Heartbeat, Secret, ClientAddr)
    VALUES (seat_count, 1, game_name, type_text, address, password_flag, version_text, NOW(),
            UNHEX(SHA2(host_secret, 256)), client);
  COMMIT;
END //

CREATE OR REPLACE DEFINER = 'velmora_owner'@'localhost' PROCEDURE vlm_refresh(
    IN host_secret TEXT, IN player_count INT)
  MODIFIES SQL DATA SQL SECURITY DEFINER COMMENT '$form'
BEGIN
  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
  IF player_count IS NULL OR player_count NOT BETWEEN 1 AND 4 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'A game has 1 to 4 players';
  END IF;
  IF host_secret IS NULL OR NOT EXISTS
      (SELECT 1 FROM vlm_session_rows WHERE Secret = UNHEX(SHA2(host_secret, 256))) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No such game in the lobby';
  END IF;
  -- Read-committed and the heartbeat's index: the sweep below locks only the long-gone rows it
  -- removes, never the rows other hosts refresh at the same moment (which would deadlock).
  SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
  START TRANSACTION;
  UPDATE vlm_session_rows SET Heartbeat = NOW(), Players = LEAST(player_count, MaxPlayers)
    WHERE Secret = UNHEX(SHA2(host_secret, 256));
  -- Rows whose host vanished long ago go, a few at a time, and the turns of addresses that have
  -- not registered for as long.
  DELETE FROM vlm_session_rows WHERE Heartbeat < NOW() - INTERVAL 1 DAY LIMIT 20;
  DELETE FROM vlm_register_turns WHERE Used < NOW() - INTERVAL 1 DAY LIMIT 20;
  COMMIT;
END //

CREATE OR REPLACE DEFINER = 'velmora_owner'@'localhost' PROCEDURE vlm_remove(IN host_secret TEXT)
  MODIFIES SQL DATA SQL SECURITY DEFINER COMMENT '$form'
BEGIN
  DELETE FROM vlm_session_rows WHERE Secret = UNHEX(SHA2(host_secret, 256));
END //
DELIMITER ;

-- The lobby user can lift its own session's time limits, so the warden enforces them from
-- outside: every second it stops the lobby user's statements running longer than the limit and
-- closes its connections idle for longer than the idle timeout.
CREATE USER IF NOT EXISTS 'velmora_warden'@'localhost' ACCOUNT LOCK;
ALTER USER 'velmora_warden'@'localhost' ACCOUNT LOCK;
GRANT PROCESS, CONNECTION ADMIN ON *.* TO 'velmora_warden'@'localhost';
GRANT EVENT ON \`$database\`.* TO 'velmora_warden'@'localhost';
DELIMITER //
CREATE OR REPLACE DEFINER = 'velmora_warden'@'localhost' EVENT vlm_warden
  ON SCHEDULE EVERY 1 SECOND COMMENT '$form' DO
BEGIN
  DECLARE done INT DEFAULT 0;
  DECLARE victim BIGINT;
  DECLARE idle INT;
  DECLARE overdue CURSOR FOR
    SELECT ID, COMMAND = 'Sleep' FROM information_schema.PROCESSLIST
    WHERE USER = '$lobby_user'
      AND ((COMMAND IN ('Query', 'Execute') AND TIME_MS > $statement_seconds * 1000 + 500)
           OR (COMMAND = 'Sleep' AND TIME > $idle_seconds));
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION BEGIN END;  -- gone meanwhile
  OPEN overdue;
  each_one: LOOP
    FETCH overdue INTO victim, idle;
    IF done THEN LEAVE each_one; END IF;
    IF idle THEN KILL CONNECTION victim; ELSE KILL QUERY victim; END IF;
  END LOOP;
  CLOSE overdue;
END //
DELIMITER ;
SET GLOBAL event_scheduler = ON;

-- A routine runs only when its definer may run it too.
GRANT EXECUTE ON PROCEDURE \`$database\`.vlm_register TO 'velmora_owner'@'localhost';
GRANT EXECUTE ON PROCEDURE \`$database\`.vlm_refresh TO 'velmora_owner'@'localhost';
GRANT EXECUTE ON PROCEDURE \`$database\`.vlm_remove TO 'velmora_owner'@'localhost';

SQL
  fi
  admin -e "SET GLOBAL event_scheduler = ON"
  admin <<SQL
CREATE USER IF NOT EXISTS '$lobby_user'@'%' IDENTIFIED BY '$lobby_password';
ALTER USER '$lobby_user'@'%' IDENTIFIED BY '$lobby_password'
  WITH MAX_STATEMENT_TIME $statement_seconds MAX_USER_CONNECTIONS $lobby_connections;
SQL
  # The rights are reset only when they differ, so that games signed in meanwhile are never
  # refused for a moment.
  local want grants
  want=$(printf '%s\n' \
    "GRANT EXECUTE ON PROCEDURE \`$database\`.\`vlm_refresh\` TO \`$lobby_user\`@\`%\`" \
    "GRANT EXECUTE ON PROCEDURE \`$database\`.\`vlm_register\` TO \`$lobby_user\`@\`%\`" \
    "GRANT EXECUTE ON PROCEDURE \`$database\`.\`vlm_remove\` TO \`$lobby_user\`@\`%\`" \
    "GRANT SELECT ON \`$database\`.\`vlm_sessions\` TO \`$lobby_user\`@\`%\`" \
    "GRANT USAGE ON *.* TO \`$lobby_user\`@\`%\`" | LC_ALL=C sort)
  grants=$(admin -e "SHOW GRANTS FOR '$lobby_user'@'%'" |
    sed -e 's/ IDENTIFIED BY PASSWORD .*//' -e 's/ WITH MAX_.*//' | LC_ALL=C sort)
  if [ "$grants" != "$want" ]; then
    admin <<SQL
REVOKE ALL PRIVILEGES, GRANT OPTION FROM '$lobby_user'@'%';
GRANT SELECT ON \`$database\`.vlm_sessions TO '$lobby_user'@'%';
GRANT EXECUTE ON PROCEDURE \`$database\`.vlm_register TO '$lobby_user'@'%';
GRANT EXECUTE ON PROCEDURE \`$database\`.vlm_refresh TO '$lobby_user'@'%';
GRANT EXECUTE ON PROCEDURE \`$database\`.vlm_remove TO '$lobby_user'@'%';
SQL
  fi
  # No anonymous accounts.
  local anonymous
  anonymous=$(admin -e "SELECT CONCAT('DROP USER ''''@''', Host, ''';') FROM mysql.user WHERE User = ''")
  if [ -n "$anonymous" ]; then admin -e "$anonymous"; fi
}

start() {
  local running
  if running=$(server_pid); then
    # This folder's server is up but may be slow to answer (a loaded machine): wait for it, since a
    # second server on the same files would fight the first over them.
    for _ in $(seq 1 300); do
      if answers; then
        ensure_schema
        echo "lobby running on port $(cat "$data/port" 2>/dev/null || echo "$port") (data in $data)"
        return 0
      fi
      kill -0 "$running" 2>/dev/null || break
      sleep 0.2
    done
    kill -0 "$running" 2>/dev/null &&
      die "the lobby server (process $running) runs but does not answer (see $logfile)"
  fi
  mkdir -p "$tmpdir"
  if [ ! -d "$dbdir/mysql" ]; then
    rm -rf "$dbdir"
    mkdir -p "$dbdir"
    mariadb-install-db --no-defaults "${as_user[@]}" --datadir="$dbdir" --tmpdir="$tmpdir" \
      --skip-test-db \
      --auth-root-authentication-method=socket --auth-root-socket-user="$me" \
      --skip-name-resolve >"$data/install.log" 2>&1 ||
      die "could not set up $dbdir (see $data/install.log)"
  fi
  rm -f "$pidfile"
  echo "$port" >"$data/port"
  echo "$socket" >"$data/socket"
  # Detached, with no inherited terminal or pipes, so that it outlives this script.
  setsid "$mariadbd_bin" --no-defaults "${as_user[@]}" --datadir="$dbdir" --tmpdir="$tmpdir" \
    --socket="$socket" \
    --port="$port" --bind-address="$bind" --pid-file="$pidfile" --log-error="$logfile" \
    --skip-name-resolve --innodb-buffer-pool-size=32M --innodb-log-file-size=16M \
    --max-connections=$max_connections --innodb-lock-wait-timeout=$lock_wait \
    --wait-timeout=$idle_seconds --interactive-timeout=$idle_seconds --event-scheduler=ON \
    </dev/null >/dev/null 2>&1 &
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
