#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR [cmake options...]
# The options are applied on every call, so run.sh and test.sh can share build/.
# VELMORA_BUILD_TARGET, when set, builds only those targets (separated by spaces) and what they need.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -f "$root/$dir/CMakeCache.txt" ]; then
  cmake "$root/$dir" "$@" > /dev/null
else
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@"
fi
target=()
if [ -n "${VELMORA_BUILD_TARGET:-}" ]; then
  read -r -a names <<< "$VELMORA_BUILD_TARGET"
  target=(--target "${names[@]}")
fi
cmake --build "$root/$dir" --parallel "$(nproc)" "${target[@]}"
