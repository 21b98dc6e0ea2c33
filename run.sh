#!/usr/bin/env bash
# Builds Velmora in build/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
exec build/velmora "$@"
