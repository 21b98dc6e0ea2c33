#!/usr/bin/env bash
# scripts/lobby-server.sh and the number its server wrote down: a number that now belongs to
# another process is not taken for the server (stop leaves that process alone), and a server that
# is slow to answer is waited for instead of getting a second server on the same files.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v mariadbd > /dev/null || [ -x /usr/sbin/mariadbd ] || { echo "no mariadbd; skipped"; exit 77; }
work=$(mktemp -d)
export VELMORA_LOBBY_DATA=$work/lobby VELMORA_LOBBY_BIND=127.0.0.1
VELMORA_LOBBY_PORT=$(python3 "$root/tests/shell/free_port.py")
export VELMORA_LOBBY_PORT
lobby() { "$root/scripts/lobby-server.sh" "$@"; }
stranger=
cleanup() {
  [ -n "$stranger" ] && kill "$stranger" 2> /dev/null || true
  pkill -CONT -f -- "datadir=$work/lobby/db" 2> /dev/null || true
  lobby stop > /dev/null 2>&1 || true
  pkill -KILL -f -- "datadir=$work/lobby/db" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
servers() { pgrep -f -- "datadir=$work/lobby/db" | wc -l; }

lobby start > /dev/null
server=$(cat "$work/lobby/mariadbd.pid")

# A server that does not answer for a while (stopped here, as a loaded machine may hold it) is
# waited for: the start ends once it answers, and no second server was begun beside it.
kill -STOP "$server"
lobby start > "$work/second_start" 2>&1 &
starter=$!
sleep 3
kill -CONT "$server"
wait "$starter" || fail "the start beside a slow server failed: $(cat "$work/second_start")"
[ "$(servers)" = 1 ] || fail "$(servers) servers run on one data folder"
[ "$(cat "$work/lobby/mariadbd.pid")" = "$server" ] || fail "the running server's number was replaced"

# The server gone and its number now another process's: not the lobby, and stop leaves it be.
lobby stop > /dev/null
sleep 60 &
stranger=$!
echo "$stranger" > "$work/lobby/mariadbd.pid"
lobby status > /dev/null && fail "another process was taken for the lobby"
lobby stop > /dev/null
kill -0 "$stranger" 2> /dev/null || fail "stop killed a process that is not the lobby's server"
echo "ok"
