#!/usr/bin/env bash
# Configures (once) and builds one build folder: scripts/build.sh DIR [extra cmake options...]
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$root/$dir/build.ninja" ]; then
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@"
fi
cmake --build "$root/$dir" --parallel "$(nproc)"
