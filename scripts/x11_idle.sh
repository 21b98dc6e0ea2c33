#!/usr/bin/env bash
# Measures the real game under a throwaway Xvfb server: the time from start to the window
# mapped (polled, so a few ms high), and the processor the idle game uses on the title page,
# with the player list open, and on the board of a duel waiting for the player's move (each over
# IDLE_SECONDS, 20 by default). The pages are reached by clicks, as a player would.
#   scripts/x11_idle.sh [BUILD_DIR]   (build/ by default; build-bench/ for an optimised one)
# The game runs from a scratch folder with a link to BUILD_DIR/Media and a profile of its own, so
# no settings are touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
display=""
for n in $(seq 90 140); do [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }; done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  # The game may still be saving its settings into the scratch folder: let it finish first.
  [ -n "$game" ] && { kill "$game" 2> /dev/null; wait "$game" 2> /dev/null; } || true
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
until xdpyinfo > /dev/null 2>&1; do sleep 0.05; done
cp "$build/velmora" "$work/" && ln -s "$build/Media" "$work/Media"
printf '[General]\nPlayerCount=1\n[Player_1]\nName=Ann\nImage=2\n' > "$work/players.ini"
start=$(date +%s%N)
"$work/velmora" > "$work/log" 2>&1 &
game=$!
until xdotool search --onlyvisible --name Velmora > /dev/null 2>&1; do sleep 0.002; done
echo "start-up to the window mapped: $((($(date +%s%N) - start) / 1000000)) ms"
seconds=${IDLE_SECONDS:-20}
# Processor time of all the game's threads in ns, exact (the tick counts of /proc/PID/stat are
# too coarse for a process that wakes for a few microseconds each frame).
runtime() { cat /proc/"$game"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
idle() {
  sleep 3
  local before after
  before=$(runtime)
  sleep "$seconds"
  after=$(runtime)
  echo "idle, $1: $(awk -v t=$((after - before)) -v s="$seconds" \
    'BEGIN {printf "%.2f", 100 * t / 1e9 / s}') % of a core"
}
# The window sits at the screen's top left, unscaled (Xvfb has no window manager).
click() { xdotool mousemove "$1" "$2" click 1; }
idle "title page"
click 400 253 # "single": the player list opens
idle "player list open"
click 310 236 # the profile, then "Next >>": a duel starts on the board
click 461 384
idle "duel board"
