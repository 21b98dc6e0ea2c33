#!/usr/bin/env python3
"""Plays a scripted test through velmora-script and checks the state it dumps.

    run_script.py DRIVER MEDIA_DIR SCRIPT

The script holds the driver's own commands. Lines starting with "#" are comments to the driver;
three kinds are read here instead:

    #! seed N          the driver's --seed
    #! file NAME       the following "#| text" lines are written to NAME in the game folder
    #! folder NAME     NAME is made a folder (a file the game cannot read)
    #! pipe NAME       NAME is made a named pipe with no writer (after Media is set up, so
                       "Media/x.dat" works together with "#! without x.dat")
    #! without NAME    Media holds every built collection but NAME
    #! fails TEXT      start-up must fail: non-zero exit, TEXT on standard error
    #! expect NAME TEXT after the run, the game folder's file NAME holds TEXT
    #? EXPR            a Python expression that must hold for the last dump, `d`
    #> STATEMENT       Python run here; it may call send("cmd") and dump() (which returns the new
                       state) and read `d`, so a test can act on what the game shows

Helpers for expressions: visible(d) names the visible button sprites, sprite(d, name) returns
one, centre(obj) its middle, hand(d, seat) the seat's visible cards.
Each test runs in a fresh game folder with a link to the built Media.
"""

import json
import os
import subprocess
import sys
import tempfile


def visible(d):
    return [s["name"] for s in d["sprites"]]


def sprite(d, name):
    found = [s for s in d["sprites"] if s["name"] == name]
    if not found:
        raise AssertionError(f"no visible sprite {name!r}; visible: {visible(d)}")
    return found[0]


def centre(obj):
    return obj["x"] + obj["w"] // 2, obj["y"] + obj["h"] // 2


def hand(d, seat=None):
    seat = d["current"] if seat is None else seat
    return [c for c in d["seats"][seat]["hand"] if c["visible"] and not c["empty"]]


def click_at(game, obj, button="click"):
    x, y = centre(obj)
    game.send(f"{button} {x} {y}")


def click(game, name):
    """Clicks the middle of the visible button sprite `name` as the game shows it now."""
    click_at(game, sprite(game.dump(), name))


def repeat_until(game, command, done, limit):
    """Sends `command` until the state satisfies done(d); returns how often it was sent."""
    for count in range(1, limit + 1):
        game.send(command)
        if done(game.dump()):
            return count
    raise AssertionError(f"{command!r} sent {limit} times without the expected state")


def duel_by_clicks(game, turns):
    """Plays seat 0 of a duel by mouse: the first playable card, else the end-turn button;
    waits out the computer's turns. Returns the final state."""
    for _ in range(turns):
        d = game.dump()
        if d["over"]:
            return d
        if d["current"] != 0:
            game.send("wait 500")
            continue
        playable = [c for c in hand(d, 0) if not c["locked"]]
        if playable:
            click_at(game, playable[0])
            game.send("wait 400")
        elif "end_turn" in visible(d):
            click(game, "end_turn")
            game.send("wait 200")
        else:
            game.send("wait 500")
    return game.dump()


class Game:
    def __init__(self, driver, folder, seed, port=None):
        """`port`, when given, is the network port the game hosts or joins on."""
        network = [] if port is None else ["--port", str(port)]
        self.proc = subprocess.Popen(
            [driver, "--dir", folder, "--seed", str(seed), *network, "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.state = None

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.send("dump -")
        line = self.proc.stdout.readline()
        if not line:
            raise AssertionError("the driver ended without answering dump")
        self.state = json.loads(line)
        return self.state

    def finish(self):
        self.proc.stdin.close()
        rest = self.proc.stdout.read()
        return self.proc.wait(timeout=60), rest


def main():
    driver, media, script = sys.argv[1:4]
    with open(script) as f:
        lines = [line.rstrip("\n") for line in f]
    seed, files, folders, pipes, without, fails, expects = 7, {}, [], [], set(), None, []
    current = None
    for line in lines:
        words = line.split(maxsplit=2)
        if line.startswith("#! seed"):
            seed = int(words[2])
        elif line.startswith("#! file"):
            current = words[2]
            files[current] = ""
        elif line.startswith("#| ") and current:
            files[current] += line[3:] + "\n"
        elif line.startswith("#! folder"):
            folders.append(words[2])
        elif line.startswith("#! pipe"):
            pipes.append(words[2])
        elif line.startswith("#! without"):
            without.add(words[2])
        elif line.startswith("#! fails"):
            fails = words[2]
        elif line.startswith("#! expect"):
            expects.append(words[2].split(maxsplit=1))

    with tempfile.TemporaryDirectory(prefix="velmora-script-") as folder:
        if without:
            os.mkdir(os.path.join(folder, "Media"))
            for name in os.listdir(media):
                if name not in without:
                    os.symlink(os.path.abspath(os.path.join(media, name)),
                               os.path.join(folder, "Media", name))
        else:
            os.symlink(os.path.abspath(media), os.path.join(folder, "Media"))
        for name, text in files.items():
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        for name in folders:
            os.mkdir(os.path.join(folder, name))
        for name in pipes:
            os.mkfifo(os.path.join(folder, name))
        if fails is not None:
            run = subprocess.run([driver, "--dir", folder, "--seed", str(seed), "-"],
                                 input="wait 100\nquit\n", capture_output=True, text=True,
                                 timeout=60)
            crashed = "Sanitizer" in run.stderr or "runtime error" in run.stderr
            if run.returncode != 1 or fails not in run.stderr or crashed:
                print(f"{script}: expected a failed start-up naming {fails!r}; exit "
                      f"{run.returncode}, stderr: {run.stderr!r}", file=sys.stderr)
                return 1
            return 0
        game = Game(driver, folder, seed)
        scope = {"send": game.send, "dump": game.dump, "visible": visible, "sprite": sprite,
                 "centre": centre, "hand": hand, "click": lambda name: click(game, name),
                 "click_at": lambda obj: click_at(game, obj),
                 "duel_by_clicks": lambda turns: duel_by_clicks(game, turns),
                 "repeat_until": lambda c, p, n: repeat_until(game, c, p, n)}
        for number, line in enumerate(lines, 1):
            stripped = line.strip()
            where = f"{script}:{number}: "
            try:
                if stripped == "dump -":
                    game.dump()
                elif stripped.startswith("#?"):
                    scope["d"] = game.state
                    if not eval(stripped[2:], scope):
                        raise AssertionError("does not hold")
                elif stripped.startswith("#>"):
                    scope["d"] = game.state
                    exec(stripped[2:].strip(), scope)
                elif stripped and not stripped.startswith("#"):
                    game.send(stripped)
            except AssertionError as e:
                print(where + stripped + "\n  " + str(e), file=sys.stderr)
                if game.state is not None:
                    print("  last state: " + json.dumps(game.state)[:3000], file=sys.stderr)
                game.proc.kill()
                return 1
        status, rest = game.finish()
        if status != 0:
            print(f"{script}: the driver exited with {status}", file=sys.stderr)
            return 1
        for name, text in expects:
            path = os.path.join(folder, name)
            content = open(path).read() if os.path.exists(path) else ""
            if text not in content:
                print(f"{script}: {name} does not hold {text!r}: {content!r}", file=sys.stderr)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
