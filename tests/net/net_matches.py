#!/usr/bin/env python3
"""Whole network matches between separate velmora-script processes over loopback.

    net_matches.py DRIVER MEDIA_DIR SCENARIO

Each machine is its own driver process on a free port, fed through its standard input; the host
is machine 0. After every action all machines run frames until their copies of the match agree
with the host's, and the scenario checks what the players would see.
"""

import json
import os
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell"))
from run_script import Game  # noqa: E402


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Machine(Game):
    def __init__(self, driver, media, port, seed):
        self.folder = tempfile.TemporaryDirectory(prefix="velmora-net-")
        os.symlink(media, os.path.join(self.folder.name, "Media"))
        super().__init__(driver, self.folder.name, seed, port)

    def close(self):
        if self.proc.poll() is None:
            try:
                self.send("quit")
                self.proc.stdin.close()
                self.proc.wait(timeout=10)
            except (BrokenPipeError, subprocess.TimeoutExpired, OSError):
                self.proc.kill()
                self.proc.wait()
        self.folder.cleanup()

    def kill(self):
        self.proc.kill()
        self.proc.wait()


def core(d):
    """What every machine's copy of the match must agree on."""
    seats = []
    for s in d["seats"][: d["seat_count"]]:
        seats.append((s["name"], s["portrait"], s["team"], s["out"], s["wall"], s["castle"],
                      s["mana"], s["stone"], s["gold"], s["held"],
                      tuple(c["id"] for c in s["hand"] if not c["empty"])))
    return (d["current"], d["over"], d["winner"], d["mate"], d["seat_count"], d["battle"],
            tuple(seats))


def centre(r):
    return r["x"] + r["w"] // 2, r["y"] + r["h"] // 2


class Table:
    def __init__(self, driver, media, seats, battle):
        self.port = free_port()
        self.driver, self.media, self.battle = driver, media, battle
        self.machines = [Machine(driver, media, self.port, 1)]
        self.host = self.machines[0]
        self.host.send(f"host {seats} {battle} Hal 0")
        self.seats = seats
        # Nobody joins before the host listens (a refused join is an error dialog).
        assert self.host.dump()["net"]["listening"]

    def join(self, name, portrait):
        m = Machine(self.driver, self.media, self.port, 10 + len(self.machines))
        m.send(f"join 127.0.0.1 {self.seats} {self.battle} {name} {portrait}")
        self.machines.append(m)
        return m

    def fill(self):
        names = ["Ann", "Bob", "Cid"]
        while self.host.dump()["net"]["joined_count"] < self.seats:
            # One at a time, so that the machines play the seats in joining order.
            m = self.join(names[len(self.machines) - 1], len(self.machines))
            self.settle(lambda ds: ds[1]["local_seat"] > 0, [self.host, m])
        self.settle(lambda ds: all(d["screen"] == 10 for d in ds))

    def dumps(self, machines=None):
        return [m.dump() for m in (machines or self.machines)]

    def settle(self, done, machines=None, limit=60.0):
        """Runs frames on every machine until done(dumps) holds."""
        machines = machines or self.machines
        until = time.monotonic() + limit
        while True:
            for m in machines:
                m.send("wait 10")
            ds = self.dumps(machines)
            if done(ds):
                return ds
            if time.monotonic() > until:
                shown = [{k: d[k] for k in ("screen", "current", "over", "net", "chat")} for d in ds]
                raise AssertionError("machines did not settle: " + json.dumps(shown))
            time.sleep(0.005)

    def agree(self, machines=None):
        return self.settle(lambda ds: all(core(d) == core(ds[0]) for d in ds), machines)

    def on_turn(self, ds, machines=None):
        machines = machines or self.machines
        for m, d in zip(machines, ds):
            if d["local_seat"] == d["current"]:
                return m
        raise AssertionError("no machine plays the current seat")

    def same_everywhere(self, command, machines=None):
        for m in machines or self.machines:
            m.send(command)

    def close(self):
        for m in self.machines:
            m.close()


def visible_cards(d):
    return [c for c in d["seats"][d["current"]]["hand"] if c["visible"] and not c["empty"]]


def take_back_and_discard(machine, d):
    waiting = d["seats"][d["current"]]["hand"][d["pending_slot"]]
    machine.send("click %d %d" % centre(waiting))  # taken back, on this machine only
    machine.send("rclick %d %d" % centre(waiting))


def take_turn(machine, others=()):
    """One turn by mouse: the first playable card (a card that waits for a target is taken back
    and discarded instead), else a discard; then the end-turn button until the turn has passed
    (a client's end of turn waits until its play has come back from the host)."""
    d = machine.dump()
    if d["over"]:
        return
    playable = [c for c in visible_cards(d) if not c["locked"]]
    if playable:
        machine.send("click %d %d" % centre(playable[0]))
    else:
        cards = visible_cards(d)
        if cards:
            machine.send("rclick %d %d" % centre(cards[0]))
    for _ in range(100):
        # The host and the other clients keep running: a client's play needs the host's echo.
        for m in others:
            if m is not machine:
                m.send("wait 20")
        machine.send("wait 20")
        d = machine.dump()
        if d["over"] or d["current"] != d["local_seat"]:
            return
        if d["awaiting_target"]:
            take_back_and_discard(machine, d)
            continue
        ends = [s for s in d["sprites"] if s["name"] == "end_turn"]
        if ends:
            machine.send("click %d %d" % centre(ends[0]))
    raise AssertionError("the turn did not end")


def leave_by_menu(machine):
    d = machine.dump()
    machine.send("key Escape")
    d = machine.dump()
    quit_button = [s for s in d["sprites"] if s["name"] == "quit"][0]
    machine.send("click %d %d" % centre(quit_button))


def play_to_end(t, turns):
    """Plays turns until the match is over on every machine; machines that have left drop out."""
    ds = t.agree()
    for _ in range(turns):
        if ds[0]["over"]:
            break
        take_turn(t.on_turn(ds), t.machines)
        ds = t.agree()
    return ds


def quicken(t):
    """Low castles, no walls and plenty to pay with on every copy, so a match ends soon."""
    for s in range(t.seats):
        for field, value in (("castle", 2), ("wall", 0), ("mana", 60), ("stone", 60), ("gold", 60)):
            t.same_everywhere(f"set {s} {field} {value}")


def team_place(seat):
    """A point on a seat's portrait on the team page (two columns, two rows)."""
    return (225, 525)[seat % 2] + 10, 305 + 80 * (seat // 2) + 10


def arrange_teams(t, swap=None):
    """The host of a Team battle confirms the sides on the team page, after swapping the two
    seats in swap if given."""
    ds = t.settle(lambda ds: ds[0]["screen"] == 13)
    if swap:
        for seat in swap:
            t.host.send("click %d %d" % team_place(seat))
        want = [s % 2 for s in range(4)]
        want[swap[0]], want[swap[1]] = want[swap[1]], want[swap[0]]
        teams = [s["team"] for s in t.host.dump()["seats"]]
        assert teams == want, teams
    nxt = [s for s in ds[0]["sprites"] if s["name"] == "next"][0]
    t.host.send("click %d %d" % centre(nxt))


def scenario_match(t, turns=120, swap=None):
    names = ["Ann", "Bob", "Cid"]
    if t.battle == "team":
        for i in range(1, t.seats):
            m = t.join(names[i - 1], i)
            t.settle(lambda ds: ds[1]["local_seat"] == i, [t.host, m])
        arrange_teams(t, swap)
    t.fill()
    ds = t.agree()
    # Every machine plays the seat that shows its own player, and the host takes that seat's
    # actions from that machine's connection.
    for i, d in enumerate(ds[1:]):
        assert d["seats"][d["local_seat"]]["name"] == names[i], (names[i], core(d))
    seats = sorted(c["seat"] for c in ds[0]["net"]["connections"])
    assert seats == list(range(1, t.seats)), ds[0]["net"]["connections"]
    quicken(t)
    ds = play_to_end(t, turns)
    live = list(t.machines)
    # Seats that still stand after the turns leave one by one, as players would, until the end.
    while not ds[0]["over"]:
        leaver = live.pop()
        leave_by_menu(leaver)
        ds = t.agree(live)
    assert all(d["over"] for d in ds), [d["over"] for d in ds]
    assert all(core(d) == core(ds[0]) for d in ds)
    assert ds[0]["winner"] >= 0, ds[0]["winner"]


def scenario_chat(t):
    t.fill()
    bob = t.machines[2]
    bob.send("type a, b")
    bob.send("key Return")
    ds = t.settle(lambda ds: all("Bob: a, b" in d["chat"] for d in ds))
    assert ds[2]["chat"].count("Bob: a, b") == 1  # the sender sees its line once
    assert ds[2]["chat_buffer"] == ""
    t.host.send("type QXZ")
    t.host.send("key Return")
    ds = t.settle(lambda ds: all(d["net"]["reveal_hands"] for d in ds[1:]))
    assert not ds[0]["net"]["reveal_hands"]
    assert "Hal: QXZ" in ds[1]["chat"]


def scenario_fifth(t):
    t.fill()
    with socket.create_connection(("127.0.0.1", t.port), timeout=5) as extra:
        extra.settimeout(5)
        ds = t.settle(lambda ds: len(ds[0]["net"]["connections"]) == 3)
        assert extra.recv(100) == b""  # refused: closed at once
    ds = t.dumps()
    assert ds[0]["net"]["joined_count"] == 4
    assert [c["seat"] for c in ds[0]["net"]["connections"]] == [1, 2, 3]
    take_turn(t.on_turn(ds), t.machines)
    t.agree()


def scenario_killed(t):
    t.fill()
    ds = t.agree()
    take_turn(t.host, t.machines)  # Ann's turn next
    t.agree()
    ann = t.machines[1]
    ann.kill()
    rest = [t.machines[0], t.machines[2]]
    ds = t.settle(lambda ds: all(d["seats"][1]["out"] for d in ds), rest)
    assert ds[0]["current"] == 2, ds[0]["current"]
    assert "Client disconnected..." in ds[0]["chat"]
    take_turn(t.on_turn(ds, rest), rest)
    ds = t.agree(rest)
    assert ds[0]["current"] == 0, (ds[0]["current"], ds[0]["chat"])
    t.machines.remove(ann)
    ann.folder.cleanup()


def scenario_host_leaves(t):
    t.fill()
    leave_by_menu(t.host)
    ds = t.settle(lambda ds: all(d["screen"] == 4 and not d["net"]["connected"] for d in ds[1:]))
    assert ds[0]["screen"] == 4 and not ds[0]["net"]["listening"]


def scenario_garbage(t):
    """Garbage and half messages from a raw socket in seat 1 of a 3-seat host."""
    raw = socket.create_connection(("127.0.0.1", t.port), timeout=5)
    host = [t.host]
    t.settle(lambda ds: ds[0]["net"]["joined_count"] == 2, host)
    raw.sendall(b"\x01\xffgarbage,,,IMG:zz,NAM:Ev")
    ds = t.settle(lambda ds: "'zz' is not a valid integer value" in ds[0]["chat"], host)
    assert ds[0]["seats"][1]["name"] == ""  # "NAM:Ev" waits for the rest of its message
    raw.sendall(b'e,"IMG:1,NAM:Mal"')  # a quoted item holding a comma is refused whole
    t.settle(lambda ds: ds[0]["seats"][1]["name"] == "Eve", host)
    raw.sendall(b",IMG:")
    t.settle(lambda ds: True, host)
    raw.sendall(b"2,")  # a message cut across two reads arrives whole
    t.settle(lambda ds: ds[0]["seats"][1]["portrait"] == 2, host)
    t.fill()
    ds = t.agree()
    assert ds[0]["seats"][1]["name"] == "Eve"
    # In the running match the raw seat sends what it may not, and half a message.
    raw.sendall(b"PLC:9,DSC:x,ETR:2,KIL:2,MSG:2forged,CRD:1063,PLC")
    take_turn(t.host, t.machines)
    ds = t.agree()
    assert ds[0]["current"] == 1
    raw.close()  # the raw seat vanishes on its own turn: it counts as leaving
    ds = t.settle(lambda ds: all(d["seats"][1]["out"] for d in ds))
    ds = t.agree()
    assert ds[0]["current"] == 2, ds[0]["current"]
    assert not any("forged" in line for d in ds for line in d["chat"])
    take_turn(t.on_turn(ds), t.machines)
    ds = t.agree()
    assert ds[0]["current"] == 0


SCENARIOS = {
    "duel": (2, "war", scenario_match),
    "war3": (3, "war", scenario_match),
    "cycle3": (3, "cycle", scenario_match),
    "war4": (4, "war", scenario_match),
    "cycle4": (4, "cycle", scenario_match),
    "team4": (4, "team", scenario_match),
    # Ann and Bob swapped on the host's team page: Ann plays on Hal's side, in seat 2.
    "team4_swapped": (4, "team", lambda t: scenario_match(t, swap=(1, 2))),
    "chat": (3, "war", scenario_chat),
    "fifth": (4, "cycle", scenario_fifth),
    "killed": (3, "war", scenario_killed),
    "host_leaves": (3, "cycle", scenario_host_leaves),
    "garbage": (3, "war", scenario_garbage),
}


def main():
    driver, media, name = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    seats, battle, run = SCENARIOS[name]
    t = Table(driver, media, seats, battle)
    try:
        run(t)
    finally:
        t.close()
    print(f"{name}: ok")


if __name__ == "__main__":
    main()
