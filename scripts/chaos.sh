#!/usr/bin/env bash
# Plays N seeded 4-seat network matches, each between its own velmora-script processes, with
# clients killed and stalled at random (tests/net/chaos.py), four at a time (CHAOS_JOBS); a killed
# client comes back after a random 0-90 s of the host's game clock and rejoins its seat. Prints
# how many matches ended, had a seat rejoined, stalled, diverged and crashed, and how many rejoins
# took a seat back or were refused (after the seat's 60 s hold). Each match has a time limit
# (CHAOS_LIMIT seconds, 120), so the whole run is bounded. Exits non-zero when any match did not
# end.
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
count_of() { grep -c "$1" "$log" || true; }
printf 'ended %d\n' "$(count_of " ended ")"
printf 'rejoined %d\n' "$(count_of ' ended .*, [1-9][0-9]* rejoined')"
for outcome in stalled diverged crashed; do
  printf '%s %d\n' "$outcome" "$(count_of " $outcome ")"
done
sum() { grep -o "[0-9]* $1" "$log" | awk '{ n += $1 } END { print n + 0 }'; }
printf 'rejoins %d, refused %d, kills %d\n' "$(sum rejoined)" "$(sum refused)" "$(sum killed)"
grep -v " ended " "$log" || true
[ -n "${CHAOS_VERBOSE:-}" ] && sort -n "$log"
ran=$(wc -l <"$log")
ended=$(grep -c " ended " "$log" || true)
echo "matches $count, reported $ran"
[ "$ran" -eq "$count" ] && [ "$ended" -eq "$count" ]
