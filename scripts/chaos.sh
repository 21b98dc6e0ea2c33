#!/usr/bin/env bash
# Plays N seeded 4-seat network matches, each between its own velmora-script processes, with
# clients killed and stalled at random (tests/net/chaos.py), four at a time, and prints how many
# ended, stalled, diverged and crashed. Each match has a time limit (CHAOS_LIMIT seconds, 120),
# so the whole run is bounded. Exits non-zero when any match did not end.
#   scripts/chaos.sh N [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
count=${1:?usage: scripts/chaos.sh N [BUILD_DIR]}
build=${2:-$root/build}
limit=${CHAOS_LIMIT:-120}
driver="$build/velmora-script"
[ -x "$driver" ] || { echo "no $driver: build first (scripts/build.sh)" >&2; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
log=$(mktemp)
trap 'rm -f "$log"' EXIT
seq 1 "$count" | xargs -P "${CHAOS_JOBS:-4}" -I{} \
  timeout --kill-after=10 $((limit + 60)) \
  python3 "$root/tests/net/chaos.py" "$driver" "$build/Media" {} "$limit" >>"$log" || true
for outcome in ended stalled diverged crashed; do
  printf '%s %d\n' "$outcome" "$(grep -c " $outcome " "$log" || true)"
done
grep -v " ended " "$log" || true
[ -n "${CHAOS_VERBOSE:-}" ] && sort -n "$log"
ran=$(wc -l <"$log")
ended=$(grep -c " ended " "$log" || true)
echo "matches $count, reported $ran"
[ "$ran" -eq "$count" ] && [ "$ended" -eq "$count" ]
