#!/usr/bin/env bash
# A throwaway lobby server for the tests: lobby_fixture.sh start|stop DIR
# start: a fresh data folder DIR, a free port on 127.0.0.1, the schema and the lobby user made by
# the game's own scripts/lobby-server.sh, and the sequence that numbers the tests' own source
# addresses (tests/net/lobby_test_server.h). stop: stops it and removes DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
action=$1
dir=$2
export VELMORA_LOBBY_DATA=$dir VELMORA_LOBBY_BIND=127.0.0.1

free_port() {
  python3 "$root/tests/shell/free_port.py"
}

case "$action" in
  start)
    # A server left behind by an interrupted run goes first.
    [ -d "$dir" ] && "$root/scripts/lobby-server.sh" stop >/dev/null || true
    for _ in 1 2 3; do
      rm -rf "$dir"
      export VELMORA_LOBBY_PORT=$(free_port)
      # Started twice: the second start must find it running and change nothing.
      if "$root/scripts/lobby-server.sh" start && "$root/scripts/lobby-server.sh" start &&
        mariadb --no-defaults --protocol=socket --socket="$(cat "$dir/socket")" -e \
          "CREATE DATABASE IF NOT EXISTS vlm_tests;
           CREATE SEQUENCE IF NOT EXISTS vlm_tests.source_addresses"; then
        exit 0
      fi
      "$root/scripts/lobby-server.sh" stop >/dev/null || true
    done
    exit 1
    ;;
  stop)
    "$root/scripts/lobby-server.sh" stop
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
