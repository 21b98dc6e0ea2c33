#!/usr/bin/env bash
# Measures the real game under a throwaway Xvfb server beside two bare programs built here, each
# figure with its ratio to the bare one measured in the same run:
#   - start-up: the time from start to the window mapped (polled, so a few ms high), the median
#     of STARTS runs (5 by default), against a minimal SDL2 program that opens its window and
#     presents one frame the way the game does;
#   - idle: the processor the idle game uses on the title page, with the player list open, on
#     the board of a duel waiting for the player's move and in the waiting room of a game hosted
#     without the lobby (each over IDLE_SECONDS, 20 by default), against a C program that wakes
#     100 times a second in poll() and does nothing;
#   - the mouse moving: the processor the game uses on the duel's board while the pointer sweeps
#     over the hand, the castles and the sky about 66 times a second (MOVE_SECONDS, 10 by
#     default), in the window and in full screen, against the bare SDL2 window (windowed and full
#     screen) getting the same motions.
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
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const Uint32 full = argc > 1 ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  (void)argv;
  SDL_Window* w = SDL_CreateWindow("Bare", 0, 0, 800, 600, SDL_WINDOW_BORDERLESS | full);
  SDL_Surface* s = w ? SDL_GetWindowSurface(w) : 0;
  if (!s) return 1;
  SDL_FillRect(s, 0, 0);
  SDL_UpdateWindowSurface(w);
  // Ends on SDL_QUIT, which SDL makes of the script's kill.
  for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
  }
}
C
cc -O2 -o "$work/bare_poll" "$work/bare_poll.c"
# shellcheck disable=SC2046
cc -O2 -o "$work/bare_window" "$work/bare_window.c" $(pkg-config --cflags --libs sdl2)

cp "$build/velmora" "$work/" && ln -s "$build/Media" "$work/Media"
printf '[General]\nPlayerCount=1\n[Player_1]\nName=Ann\nImage=2\n' > "$work/players.ini"
# No lobby answers (nothing listens on port 1): the host dialog offers to host without one.
printf '[Lobby]\nHost=127.0.0.1\nPort=1\n' > "$work/VLM.ini"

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
# Surface pixels, in the window wherever the window manager put it (unscaled while windowed).
window() { xdotool search --onlyvisible --name "$1" | head -1; }
click() { xdotool mousemove --window "$(window Velmora)" "$1" "$2" click 1; }
idle "title page"
click 400 253 # "single": the player list opens
idle "player list open"
click 310 236 # the profile, then "Next >>": a duel starts on the board
click 461 384
idle "duel board"

# The pointer's sweep: an ellipse over the hand, the castles and the sky, one motion every 15 ms
# from one xdotool process, in the pixels of window $1 scaled by $2 (and letterboxed by $3 rows).
sweep() {
  local args=() n=$((${MOVE_SECONDS:-10} * 66))
  for i in $(seq "$n"); do
    read -r x y < <(awk -v i="$i" -v k="$2" -v top="$3" 'BEGIN {
      a = i * 0.05; printf "%d %d", k * (400 + 360 * cos(a)), top + k * (400 + 170 * sin(a)) }')
    args+=(mousemove --window "$1" "$x" "$y" sleep 0.015)
  done
  xdotool "${args[@]}"
}
# Processor of process $1 while the pointer sweeps over window $2.
moving() {
  local before after
  before=$(runtime "$1")
  sweep "$2" "$3" "$4"
  after=$(runtime "$1")
  echo $((after - before))
}
move_figure() {
  awk -v g="$2" -v b="$3" -v s="${MOVE_SECONDS:-10}" -v what="$1" 'BEGIN {
    printf "mouse moving, %s: %.2f %% of a core, the bare SDL2 window %.2f %%: ratio %.2f\n",
      what, 100 * g / 1e9 / s, 100 * b / 1e9 / s, g / (b > 0 ? b : 1) }'
}
# Full screen on the 1280 x 1024 screen: the 800 x 600 picture scaled by 1.6, 32 rows down.
for mode in windowed "full screen"; do
  if [ "$mode" = windowed ]; then k=1 top=0 full=""; else k=1.6 top=32 full=1; fi
  "$work/bare_window" $full > /dev/null 2>&1 &
  bare_window=$!
  until xdotool search --onlyvisible --name Bare > /dev/null 2>&1; do sleep 0.01; done
  sleep 1
  b=$(moving "$bare_window" "$(window Bare)" "$k" "$top")
  stop "$bare_window"
  if [ "$mode" != windowed ]; then
    xdotool key --window "$(window Velmora)" alt+Return
  fi
  sleep 2
  g=$(moving "$game" "$(window Velmora)" "$k" "$top")
  move_figure "$mode" "$g" "$b"
done

# The waiting room of a game hosted without the lobby, from a fresh start.
stop "$game"
"$work/velmora" > "$work/log" 2>&1 &
game=$!
until xdotool search --onlyvisible --name Velmora > /dev/null 2>&1; do sleep 0.01; done
sleep 1
click 400 302 # "multiplayer"
sleep 0.5
click 400 440 # "internet": the player list
sleep 0.5
click 461 384 # "Next >>": the network page
sleep 0.5
click 400 251 # "host": the host dialog
sleep 0.5
click 443 367 # its "Next": the lobby refuses
sleep 2
click 400 443 # "Host without the lobby"
idle "waiting room"
