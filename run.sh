#!/usr/bin/env bash
# Builds Velmora in build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
VELMORA_BUILD_TARGET=velmora scripts/build.sh build
exec build/velmora "$@"
