#!/usr/bin/env bash
# run.sh's lobby handling (scripts/with-lobby.sh): a lobby server it had to start runs while the
# game does and is stopped when the game ends, with the game's exit status kept; one that was
# already running is left running; a lobby on another machine is not started here.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v mariadbd > /dev/null || [ -x /usr/sbin/mariadbd ] || { echo "no mariadbd; skipped"; exit 77; }
work=$(mktemp -d)
export VELMORA_LOBBY_DATA=$work/lobby VELMORA_LOBBY_BIND=127.0.0.1
lobby() { "$root/scripts/lobby-server.sh" "$@"; }
cleanup() {
  lobby stop > /dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
port=$(python3 "$root/tests/shell/free_port.py")
mkdir -p "$work/game"
printf '[General]\nSound=0\n[Lobby]\nHost=127.0.0.1\nPort=%s\n' "$port" > "$work/game/VLM.ini"
# The game's stand-in: tells whether the lobby runs on the configured port, then exits with 7.
game() { VELMORA_LOBBY_PORT=$port lobby status > "$work/during" && exit 7 || exit 8; }
export -f lobby game
export root work port

# No lobby running: started for the game, stopped after it.
set +e
"$root/scripts/with-lobby.sh" "$work/game" bash -c game > /dev/null
status=$?
set -e
[ "$status" = 7 ] || fail "the game's status became $status (8: the lobby was not running)"
grep -q "port $port" "$work/during" || fail "the lobby ran on another port: $(cat "$work/during")"
VELMORA_LOBBY_PORT=$port lobby status > /dev/null && fail "the lobby started for the game still runs"

# A signal to the script ends the game and then the lobby.
slow_game() {
  trap 'echo ended > "$work/ended"; exit 5' TERM
  touch "$work/playing"
  while :; do sleep 0.1; done
}
export -f slow_game
"$root/scripts/with-lobby.sh" "$work/game" bash -c slow_game > /dev/null &
script=$!
for _ in $(seq 600); do [ -e "$work/playing" ] && break; sleep 0.1; done
[ -e "$work/playing" ] || fail "the game did not start"
kill -TERM "$script"
set +e
wait "$script"
status=$?
set -e
[ "$status" = 5 ] || fail "after a signal the script exited $status, not the game's 5"
[ -e "$work/ended" ] || fail "the game was not asked to end"
VELMORA_LOBBY_PORT=$port lobby status > /dev/null && fail "the lobby outlived the signalled game"

# A signal while the lobby is still starting: the game is not begun and the lobby does not stay.
rm -f "$work/lobby/port" "$work/playing" # the port is written again as the server is launched
"$root/scripts/with-lobby.sh" "$work/game" bash -c slow_game > /dev/null 2>&1 &
script=$!
for _ in $(seq 600); do [ -e "$work/lobby/port" ] && break; sleep 0.1; done
[ -e "$work/lobby/port" ] || fail "the lobby did not begin to start"
kill -TERM "$script"
set +e
wait "$script"
status=$?
set -e
[ "$status" = 143 ] || fail "signalled while the lobby started, the script exited $status, not 143"
[ -e "$work/playing" ] && fail "the game was begun after the signal"
# A start left running would bring its server up after the script has gone.
for _ in $(seq 30); do
  pgrep -f -- "datadir=$work/lobby/db" > /dev/null && fail "the lobby outlived the signal at start"
  sleep 0.1
done

# A lobby already running stays running.
VELMORA_LOBBY_PORT=$port lobby start > /dev/null
"$root/scripts/with-lobby.sh" "$work/game" bash -c game > /dev/null || [ $? = 7 ] || fail "status"
VELMORA_LOBBY_PORT=$port lobby status > /dev/null || fail "a lobby that ran before was stopped"
lobby stop > /dev/null

# A lobby on another machine: nothing starts here.
printf '[Lobby]\nHost=192.0.2.10\nPort=%s\n' "$port" > "$work/game/VLM.ini"
"$root/scripts/with-lobby.sh" "$work/game" bash -c game > /dev/null && fail "status 0" || true
[ "$(cat "$work/during")" = "lobby not running" ] || fail "a lobby started for a remote host"
echo "run.sh's lobby: started and stopped with the game, a running one left alone"
