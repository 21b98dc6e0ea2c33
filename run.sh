#!/usr/bin/env bash
# Builds Velmora and the tools the README speaks of in build/, starts the local lobby server when
# the game will look for its lobby on this machine, starts the game, and stops the lobby server
# again when the game ends if it was this script that started it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# The game, the tools the README speaks of, and what cmake --install adds (icons, manual pages).
targets="velmora velmora-script velmora-sim velmora-lobbytext mkmedia velmora_dist_files"
VELMORA_BUILD_TARGET=$targets scripts/build.sh build

exec scripts/with-lobby.sh build build/velmora "$@"
