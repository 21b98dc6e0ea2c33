#!/usr/bin/env bash
# Runs a command with the session lobby up: when the lobby the game will use is this machine's
# and no lobby server runs there, starts one (scripts/lobby-server.sh) and stops it again when the
# command ends, however it ends; a lobby server that was already running is left running.
#   scripts/with-lobby.sh GAME_DATA_DIR COMMAND [ARGS...]
# The lobby the game will use: [Lobby] Host and Port of GAME_DATA_DIR/VLM.ini, else
# 127.0.0.1:3307. Exits with the command's status.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
ini=$1/VLM.ini
shift

lobby_key() {
  [ -f "$ini" ] || return 0
  awk -v key="$1" '
    { sub(/\r$/, "") }
    /^[ \t]*\[/ { inside = tolower($0) ~ /^[ \t]*\[lobby\][ \t]*$/; next }
    inside && (eq = index($0, "=")) {
      name = substr($0, 1, eq - 1); gsub(/^[ \t]+|[ \t]+$/, "", name)
      if (tolower(name) == tolower(key)) {
        value = substr($0, eq + 1); gsub(/^[ \t]+|[ \t]+$/, "", value); print value; exit
      }
    }' "$ini"
}
lobby_host=$(lobby_key Host)
lobby_port=$(lobby_key Port)
lobby_host=${lobby_host:-127.0.0.1}
case "$lobby_port" in '' | *[!0-9]*) lobby_port=3307 ;; esac
export VELMORA_LOBBY_PORT=$lobby_port

is_this_machine() {
  case "$1" in
    localhost | 127.* | ::1 | "$(hostname)") return 0 ;;
  esac
  hostname -I 2>/dev/null | tr ' ' '\n' | grep -qxF "$1"
}
# A signal before the command runs (while the lobby starts, or the command is being started) is
# kept and acted on as soon as that step is done, never lost: the traps are set before either.
child="" signalled=false
pass_on() {
  if [ -n "$child" ]; then kill -TERM "$child" 2>/dev/null || true; else signalled=true; fi
}
trap pass_on INT TERM HUP
started=false
stop_lobby() { if $started; then "$scripts/lobby-server.sh" stop >/dev/null || true; fi; }
trap stop_lobby EXIT
if is_this_machine "$lobby_host" && ! "$scripts/lobby-server.sh" status >/dev/null; then
  if "$scripts/lobby-server.sh" start; then
    started=true
  else
    echo "The lobby server did not start; network games will not be found." >&2
  fi
fi
# Asked to end before the game began: it is not begun (the lobby started for it is stopped).
if $signalled; then exit 143; fi
if ! $started; then
  trap - INT TERM HUP EXIT
  exec "$@"
fi

# The command runs in the background so that a signal to this script reaches it at once: it is
# asked to end (SIGTERM, which the game takes as a close of its window) and the lobby is stopped
# when it has. A background command ignores SIGINT here, so Ctrl+C is passed on as SIGTERM too.
"$@" &
child=$!
# A signal that came while it was being started.
if $signalled; then kill -TERM "$child" 2>/dev/null || true; fi
status=0
while :; do
  wait "$child" && status=0 || status=$?
  # A signal ends the wait early; the command is still shutting down then.
  kill -0 "$child" 2>/dev/null || break
done
exit "$status"
