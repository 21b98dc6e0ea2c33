#!/usr/bin/env bash
# Measures the real game under a throwaway Xvfb server beside two bare programs built here, each
# figure with its ratio to the bare one measured in the same run:
#   - start-up: the time from start to the window mapped (polled, so a few ms high), the median
#     of STARTS runs (5 by default), against a minimal SDL2 program that opens its window and
#     presents one frame the way the game does;
#   - idle: the processor the idle game uses on the title page, with the player list open, and
#     on the board of a duel waiting for the player's move (each over IDLE_SECONDS, 20 by
#     default), against a C program that wakes 100 times a second in poll() and does nothing.
# The pages are reached by clicks, as a player would. WM=openbox (or jwm) runs the window
# manager on the server first.
#   scripts/x11_idle.sh [BUILD_DIR]   (build/ by default; build-bench/ for an optimised one)
# The game runs from a scratch folder with a link to BUILD_DIR/Media and a profile of its own, so
# no settings are touched. The machine may be busy: run it more than once and compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
display=""
for n in $(seq 90 140); do [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }; done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
game="" wm="" bare=""
# Stops process $1 and waits until it is gone (it need not be a child of this shell).
stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2> /dev/null || return 0
  wait "$1" 2> /dev/null || true
  for _ in $(seq 500); do kill -0 "$1" 2> /dev/null || return 0; sleep 0.01; done
  kill -9 "$1" 2> /dev/null || true
}
cleanup() {
  # The game may still be saving its settings into the scratch folder: let it finish first.
  stop "$game"
  stop "$bare"
  stop "$wm"
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
until xdpyinfo > /dev/null 2>&1; do sleep 0.05; done
if [ -n "${WM:-}" ]; then
  "$WM" > /dev/null 2>&1 &
  wm=$!
  # Ready once it has framed a window of its own (a window mapped sooner can be lost).
  until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"; do sleep 0.05; done
  sleep 1
fi

# The bare programs.
cat > "$work/bare_poll.c" << 'C'
#include <poll.h>
int main(void) {
  for (;;) poll(0, 0, 10);
}
C
cat > "$work/bare_window.c" << 'C'
#include <SDL.h>
int main(int argc, char** argv) {
  (void)argc, (void)argv;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("Bare", 0, 0, 800, 600, SDL_WINDOW_BORDERLESS);
  SDL_Surface* s = w ? SDL_GetWindowSurface(w) : 0;
  if (!s) return 1;
  SDL_FillRect(s, 0, 0);
  SDL_UpdateWindowSurface(w);
  for (;;) SDL_WaitEvent(0);
}
C
cc -O2 -o "$work/bare_poll" "$work/bare_poll.c"
# shellcheck disable=SC2046
cc -O2 -o "$work/bare_window" "$work/bare_window.c" $(pkg-config --cflags --libs sdl2)

cp "$build/velmora" "$work/" && ln -s "$build/Media" "$work/Media"
printf '[General]\nPlayerCount=1\n[Player_1]\nName=Ann\nImage=2\n' > "$work/players.ini"

# Milliseconds from start to the window named $2 mapped, for the program $1. It is left
# running; its process number is in $work/started (this runs in a subshell, so a variable
# would not reach the caller), to be stopped by the caller.
mapped_ms() {
  local start
  start=$(date +%s%N)
  "$1" > "$work/log" 2>&1 &
  echo $! > "$work/started"
  until xdotool search --onlyvisible --name "$2" > /dev/null 2>&1; do sleep 0.002; done
  echo $((($(date +%s%N) - start) / 1000000))
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
starts=${STARTS:-5}
game_ms=() bare_ms=()
for _ in $(seq "$starts"); do
  bare_ms+=("$(mapped_ms "$work/bare_window" Bare)")
  stop "$(cat "$work/started")"
  game_ms+=("$(mapped_ms "$work/velmora" Velmora)")
  stop "$(cat "$work/started")"
done
g=$(printf '%s\n' "${game_ms[@]}" | median)
b=$(printf '%s\n' "${bare_ms[@]}" | median)
echo "start-up to the window mapped: $g ms, a bare SDL2 window $b ms: ratio" \
  "$(awk -v g="$g" -v b="$b" 'BEGIN {printf "%.2f", g / (b > 0 ? b : 1)}') (medians of $starts)"

seconds=${IDLE_SECONDS:-20}
# Processor time of all the threads of process $1 in ns, exact (the tick counts of
# /proc/PID/stat are too coarse for a process that wakes for a few microseconds each frame).
runtime() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
"$work/bare_poll" &
bare=$!
"$work/velmora" > "$work/log" 2>&1 &
game=$!
until xdotool search --onlyvisible --name Velmora > /dev/null 2>&1; do sleep 0.01; done
# Both programs are measured over the same seconds, so a busy machine weighs on both alike.
idle() {
  sleep 3
  local gb ga bb ba
  gb=$(runtime "$game") bb=$(runtime "$bare")
  sleep "$seconds"
  ga=$(runtime "$game") ba=$(runtime "$bare")
  awk -v g=$((ga - gb)) -v b=$((ba - bb)) -v s="$seconds" -v page="$1" 'BEGIN {
    printf "idle, %s: %.2f %% of a core, the bare 100 Hz poll() %.2f %%: ratio %.2f\n",
      page, 100 * g / 1e9 / s, 100 * b / 1e9 / s, g / (b > 0 ? b : 1) }'
}
# The window sits at the screen's top left, unscaled (without a window manager).
click() { xdotool mousemove "$1" "$2" click 1; }
idle "title page"
click 400 253 # "single": the player list opens
idle "player list open"
click 310 236 # the profile, then "Next >>": a duel starts on the board
click 461 384
idle "duel board"
