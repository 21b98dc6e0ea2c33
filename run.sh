#!/usr/bin/env bash
# Builds Velmora in build/, starts the local lobby server when the game will look for its lobby on
# this machine, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
VELMORA_BUILD_TARGET=velmora scripts/build.sh build

# The lobby the game will use: [Lobby] Host and Port of build/VLM.ini, else 127.0.0.1:3307.
lobby_key() {
  [ -f build/VLM.ini ] || return 0
  awk -v key="$1" '
    { sub(/\r$/, "") }
    /^[ \t]*\[/ { inside = tolower($0) ~ /^[ \t]*\[lobby\][ \t]*$/; next }
    inside && (eq = index($0, "=")) {
      name = substr($0, 1, eq - 1); gsub(/^[ \t]+|[ \t]+$/, "", name)
      if (tolower(name) == tolower(key)) {
        value = substr($0, eq + 1); gsub(/^[ \t]+|[ \t]+$/, "", value); print value; exit
      }
    }' build/VLM.ini
}
lobby_host=$(lobby_key Host)
lobby_port=$(lobby_key Port)
lobby_host=${lobby_host:-127.0.0.1}
case "$lobby_port" in '' | *[!0-9]*) lobby_port=3307 ;; esac

is_this_machine() {
  case "$1" in
    localhost | 127.* | ::1 | "$(hostname)") return 0 ;;
  esac
  hostname -I 2>/dev/null | tr ' ' '\n' | grep -qxF "$1"
}
if is_this_machine "$lobby_host" && ! VELMORA_LOBBY_PORT=$lobby_port scripts/lobby-server.sh status >/dev/null; then
  VELMORA_LOBBY_PORT=$lobby_port scripts/lobby-server.sh start ||
    echo "The lobby server did not start; network games will not be found." >&2
fi

exec build/velmora "$@"
