#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS (default 5),
# starting from its seed corpus in tests/fuzz/corpus/<target>/. New inputs go to a scratch
# folder, so the seeds in the tree stay as they are; a crash leaves its input in build-fuzz/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# The mutations follow a fixed seed, so a run repeats what the last one tried (a slower machine
# tries a shorter stretch of it); VELMORA_FUZZ_SEED=0 draws a new seed each run, for hunting.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_ini_roster fuzz_score_table fuzz_collection fuzz_script_parser fuzz_wire
  fuzz_host_read fuzz_client_read fuzz_text_fit)

CC=clang CXX=clang++ VELMORA_BUILD_TARGET=fuzzers "$root/scripts/build.sh" build-fuzz \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The targets write every input to a file and sync it; in memory that costs little.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  echo "== $target: ${seconds} s"
  mkdir -p "$scratch/$target"
  # Collections need room for a few pictures; the other inputs are short lines and small files.
  max_len=4096
  [ "$target" = fuzz_collection ] && max_len=65536
  log="$scratch/$target.log"
  status=0
  (cd "$root/build-fuzz" &&
    "./$target" -seed="${VELMORA_FUZZ_SEED:-1}" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$scratch/$target" "$root/tests/fuzz/corpus/$target") >"$log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "$target failed (status $status); its input is in build-fuzz/ (crash-*, leak-*, timeout-*)"
    exit "$status"
  fi
  grep -E "^(Done|stat::number_of_executed_units)" "$log" || true
done
