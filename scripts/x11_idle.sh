#!/usr/bin/env bash
# Measures the real game under a throwaway Xvfb server: the time from start to the window
# mapped (polled, so a few ms high), and the processor the idle title page uses over 20 s.
#   scripts/x11_idle.sh [BUILD_DIR]   (build/ by default; build-bench/ for an optimised one)
# The game runs from a scratch folder with a link to BUILD_DIR/Media, so no settings are touched.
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
  [ -n "$game" ] && kill "$game" 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
until xdpyinfo > /dev/null 2>&1; do sleep 0.05; done
cp "$build/velmora" "$work/" && ln -s "$build/Media" "$work/Media"
start=$(date +%s%N)
"$work/velmora" > "$work/log" 2>&1 &
game=$!
until xdotool search --onlyvisible --name Velmora > /dev/null 2>&1; do sleep 0.002; done
echo "start-up to the window mapped: $((($(date +%s%N) - start) / 1000000)) ms"
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep 20
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle title page: $(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.2f", 100 * t / hz / 20}') % of a core"
