#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR [cmake options...]
# The options are applied on every call, so run.sh and test.sh can share build/.
# VELMORA_BUILD_TARGET, when set, builds only that target (and what it needs).
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$root/$dir/CMakeCache.txt" ]; then
  cmake "$root/$dir" "$@" > /dev/null
else
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@"
fi
target=()
[ -n "${VELMORA_BUILD_TARGET:-}" ] && target=(--target "$VELMORA_BUILD_TARGET")
cmake --build "$root/$dir" --parallel "$(nproc)" "${target[@]}"
