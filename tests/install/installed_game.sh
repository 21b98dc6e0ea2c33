#!/usr/bin/env bash
# Installs the game into a scratch prefix and plays it from another folder, as a new user whose
# home is a scratch folder, under a private X server: the first run makes a profile, the second
# finds it and deletes it. Its files must appear under ~/.local/share/velmora, the prefix and the
# folder it was started from must not change, and standard error holds at most the one line
# about the missing sound device.
#   installed_game.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "$tool is missing; skipped"; exit 77; }
done

work=$(mktemp -d)
xvfb="" game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2> /dev/null && wait "$game" 2> /dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "the game's standard error:" >&2
    cat "$work/stderr" >&2
  fi
  exit 1
}
# Waits up to 60 s for a condition (a command) to hold; a game that ended meanwhile fails it at
# once, with what the game said.
await() {
  local what=$1; shift
  for _ in $(seq 600); do
    "$@" && return 0
    if [ -n "$game" ] && ! kill -0 "$game" 2> /dev/null; then
      "$@" && return 0
      fail "$what: the game ended first"
    fi
    sleep 0.1
  done
  fail "$what"
}

prefix=$work/prefix home=$work/home here=$work/here
mkdir -p "$home" "$here"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
data=$home/.local/share/velmora
# What the prefix and the starting folder hold, with sizes and times, to compare afterwards.
snapshot() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot "$prefix" > "$work/prefix.before"

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 30 -u "$fd" number || fail "Xvfb did not start"
export DISPLAY=:$number

# One run of the installed game: starts it, runs the given steps, waits until it has ended.
play() {
  (cd "$here" && exec env -u XDG_DATA_HOME -u SDL_AUDIODRIVER HOME="$home" SDL_VIDEODRIVER=x11 \
    "$prefix/bin/velmora") 2> "$work/stderr" &
  game=$!
  await "the window to appear" sh -c "xdotool search --onlyvisible --name '^Velmora\$' > /dev/null"
  # The first frame is drawn once the window shows.
  await "the title screen" is_not_pixel 000000
  "$@"
  await "the game to end" sh -c "! kill -0 $game 2> /dev/null"
  wait "$game" || fail "the game exited with status $?"
  game=""
  local err
  err=$(cat "$work/stderr")
  [ -z "$err" ] || [ "$err" = "No sound device found; playing without sound" ] ||
    fail "standard error held more than the sound notice: $err"
}
# Without a window manager the window sits at the screen's top left, unscaled. A dialog opens
# with the next frame, so each step waits until the screen shows it (the pixel at the dialog's
# top left corner, which the title screen paints otherwise).
click() { xdotool mousemove "$1" "$2" click 1; }
pixel() { python3 "$(dirname "$0")/screen_pixel.py" 284 184; }
is_pixel() { [ "$(pixel)" = "$1" ]; }
is_not_pixel() { [ "$(pixel)" != "$1" ]; }
holds_profile() { grep -qx 'Name=Ayla' "$data/players.ini" 2> /dev/null; }
open_dialog_from_title() {
  title=$(pixel)
  click 400 253 # "Single Player"
  await "a dialog over the title screen" is_not_pixel "$title"
}
quit_from_player_list() {
  click 333 384 # "<< Back" to the title screen
  await "the title screen again" is_pixel "$title"
  xdotool key Escape
}

first_run() {
  open_dialog_from_title # no profile yet, so the character creation opens
  xdotool type Ayla
  xdotool key Return
  await "the new profile in $data/players.ini" holds_profile
  quit_from_player_list
}
play first_run
[ -f "$data/VLM.ini" ] || fail "no VLM.ini in $data"
grep -qx 'ShowHelp=0' "$data/VLM.ini" || fail "VLM.ini lacks what shutdown writes"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data is not private to the player"

second_run() {
  open_dialog_from_title # the profile is found, so the player list opens with it
  click 461 280 # "Delete player" on the first profile
  await "the profile deleted from players.ini" grep -qx 'PlayerCount=0' "$data/players.ini"
  quit_from_player_list
}
play second_run

[ -z "$(ls -A "$here")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$here")"
snapshot "$prefix" > "$work/prefix.after"
diff "$work/prefix.before" "$work/prefix.after" || fail "the game changed its install prefix"
# Beside the game's folder only the sound library's own (PulseAudio's client marks its runtime
# folder in ~/.config/pulse when it looks for a server).
elsewhere=$(cd "$home" && find . -mindepth 1 | grep -v -e '^./.local$' -e '^./.local/share$' \
  -e '^./.local/share/velmora' -e '^./.config$' -e '^./.config/pulse' || true)
[ -z "$elsewhere" ] || fail "the game wrote elsewhere in the home: $elsewhere"
echo "installed game: profile kept in $data across two runs"
