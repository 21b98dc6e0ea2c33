#!/bin/sh
# velmora-script's answers to bad command lines and bad scripts: status 2 and a message naming
# the line, before or while the game runs.
#   driver_errors.sh DRIVER MEDIA_DIR
set -u
driver=$1
media=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game"
ln -s "$media" "$work/game/Media"
failures=0

# expect STATUS TEXT STDIN ARGS...: runs the driver and checks its status and standard error.
expect() {
  status=$1 text=$2 input=$3
  shift 3
  printf '%b' "$input" | "$driver" "$@" >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" -ne "$status" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$work/err"; }; then
    echo "FAIL: $* -> status $got, stderr: $(cat "$work/err")"
    failures=$((failures + 1))
  fi
}

printf 'wait 10\n# fine\njump 3 4\nwait 10\n' >"$work/bad.script"
printf 'wait 10\nquit\n' >"$work/good.script"

expect 2 'error: line 3: unknown command "jump"' '' --dir "$work/game" "$work/bad.script"
expect 2 'error: line 2: usage: wait MS' 'dump -\nwait\n' --dir "$work/game" -
expect 2 'usage: velmora-script' '' "$work/good.script"
expect 2 'is not a folder' '' --dir "$work/none" "$work/good.script"
expect 2 'cannot read' '' --dir "$work/game" "$work/missing.script"
expect 2 '--seed needs a whole number' '' --dir "$work/game" --seed x "$work/good.script"
expect 0 '' '' --dir "$work/game" --seed 5 "$work/good.script"

# A bad line in a script file stops it before the game starts: nothing was written.
expect 2 'error: line 3' '' --dir "$work/game" "$work/bad.script"
# With standard input, the lines before the bad one have run: one dump was answered.
expect 2 'error: line 2' 'dump -\nbogus\n' --dir "$work/game" -
if [ "$(wc -l <"$work/out")" -ne 1 ]; then
  echo "FAIL: the dump before the bad line was not answered"
  failures=$((failures + 1))
fi

# Commands the game refuses name their line: a wait longer than a test can use, a seat outside
# the match, no match at all.
expect 2 'error: line 1: wait is at most 600000 ms' 'wait 600001\n' --dir "$work/game" -
expect 2 'error: line 1: no match is running' 'deal 0 0 5\n' --dir "$work/game" -
expect 2 'error: line 3: seat 2 is not in the match' \
  'start single Ann 0\nwait 100\nset 2 wall 5\n' --dir "$work/game" -
expect 2 'error: line 3: seat 3 is not in the match' \
  'start hotseat cycle A:0 B:1 C:2\nwait 100\ndeal 3 0 5\n' --dir "$work/game" -
expect 0 '' 'start hotseat cycle A:0 B:1 C:2\nwait 100\ndeal 2 0 5\nset 2 gold 9\n' \
  --dir "$work/game" -

exit "$failures"
