#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (optimised, without tests) and runs them all headless:
#   scripts/bench.sh [Google Benchmark options, e.g. --benchmark_filter=BoardFrame]
# The machine may be shared: compare medians of several runs (--benchmark_repetitions=5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" build-bench -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF \
  -DVELMORA_BENCH=ON > /dev/null
export SDL_VIDEODRIVER=dummy
for bench in board_bench platform_bench rules_bench roster_bench lobby_bench browser_bench net_bench; do
  "$root/build-bench/$bench" "$@"
done
