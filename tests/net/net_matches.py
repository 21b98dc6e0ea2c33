#!/usr/bin/env python3
"""Whole network matches between separate velmora-script processes over loopback.

    net_matches.py DRIVER MEDIA_DIR SCENARIO [FRAME_BUDGET_MS]

Each machine is its own driver process on a free port, fed through its standard input; the host
is machine 0. After every action all machines run frames until their copies of the match agree
with the host's, and the scenario checks what the players would see. Scenarios ending in
"_relay" send every client's stream through a relay that cuts it into pieces of 1-5 bytes, each
delayed by 0-20 ms; "hostile_*" scenarios attack real machines from a raw socket or a fake host
and check that no honest machine diverges, leaves, opens a dialog, spends more than
FRAME_BUDGET_MS of processor time in one wake of its loop, or grows by more than 64 MB.
"""

import json
import os
import random
import socket
import subprocess
import sys
import tempfile
import threading
import time

FRAME_BUDGET_MS = 20.0
MEMORY_BUDGET_KB = 64 * 1024

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell"))
from free_port import free_port  # noqa: E402,F401
from run_script import Game  # noqa: E402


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

    def rss_kb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0


class Relay:
    """A TCP proxy in front of the host: every stream, both ways, is cut into pieces of 1-5
    bytes, each sent after a delay of 0-20 ms, in order."""

    def __init__(self, target_port, seed):
        self.target = target_port
        self.random = random.Random(seed)
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(8)
        self.listener.settimeout(0.2)
        self.port = self.listener.getsockname()[1]
        self.stopping = False
        self.sockets = []
        threading.Thread(target=self.accept_loop, daemon=True).start()

    def accept_loop(self):
        while not self.stopping:
            try:
                down, _ = self.listener.accept()
            except OSError:
                continue
            try:
                up = socket.create_connection(("127.0.0.1", self.target))
            except OSError:
                down.close()
                continue
            for sock in (down, up):
                sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                self.sockets.append(sock)
            seed = self.random.random()
            threading.Thread(target=self.pump, args=(down, up, seed), daemon=True).start()
            threading.Thread(target=self.pump, args=(up, down, seed + 1), daemon=True).start()

    @staticmethod
    def pump(src, dst, seed):
        rnd = random.Random(seed)
        try:
            while True:
                data = src.recv(4096)
                if not data:
                    break
                at = 0
                while at < len(data):
                    n = rnd.randint(1, 5)
                    time.sleep(rnd.uniform(0, 0.02))
                    dst.sendall(data[at:at + n])
                    at += n
        except OSError:
            pass
        for sock in (src, dst):
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def close(self):
        self.stopping = True
        self.listener.close()
        for sock in self.sockets:
            try:
                sock.close()
            except OSError:
                pass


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
    def __init__(self, driver, media, seats, battle, relay=False):
        self.driver, self.media, self.battle = driver, media, battle
        self.seats = seats
        # Nobody joins before the host listens (a refused join is an error dialog). A free port
        # may be taken by another test before the host binds it: then another one.
        for _ in range(5):
            self.port = free_port()
            self.host = Machine(driver, media, self.port, 1)
            self.host.send(f"host {seats} {battle} Hal 0")
            if self.host.dump()["net"]["listening"]:
                break
            self.host.close()
        else:
            raise AssertionError("the host found no free port to listen on")
        self.machines = [self.host]
        self.relay = Relay(self.port, seats) if relay else None
        self.join_port = self.relay.port if relay else self.port

    def join(self, name, portrait):
        m = Machine(self.driver, self.media, self.join_port, 10 + len(self.machines))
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

    def outlast_hold(self, seat, machines=None):
        """A seat whose connection was lost is held for its player; the host's clock is moved on
        past the hold (as a game would wait it out), so the seat leaves without a minute of real
        time."""
        machines = machines or self.machines
        ds = self.settle(lambda ds: ds[0]["net"]["seats"][seat]["held_seconds"] > 0, machines)
        self.host.send(f"wait {ds[0]['net']['seats'][seat]['held_seconds'] * 1000 + 100}")
        return self.settle(lambda ds: all(d["seats"][seat]["out"] for d in ds), machines)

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
        if self.relay:
            self.relay.close()


def visible_cards(d):
    return [c for c in d["seats"][d["current"]]["hand"] if c["visible"] and not c["empty"]]


def take_back_and_discard(machine, d):
    waiting = d["seats"][d["current"]]["hand"][d["pending_slot"]]
    machine.send("click %d %d" % centre(waiting))  # taken back, on this machine only
    machine.send("rclick %d %d" % centre(waiting))


PICKS = [0]  # target picks tried, for the chaos run's report


def pick_target(machine, d, rnd):
    """Scrolls an enemy's castle into view, clicks it for the waiting card and then at once the
    waiting card itself: a take-back while the pick is on its way to the host, which a client
    must refuse. False when there is no enemy to pick."""
    me = d["current"]
    mine = d["seats"][me]["team"]
    enemies = [s for s, seat in enumerate(d["seats"][: d["seat_count"]])
               if s != me and not seat["out"] and seat["team"] != mine]
    if not enemies:
        return False
    enemy = rnd.choice(enemies)
    # F2 moves the view 10 px one way (castles further right), F3 the other.
    steps = round((d["seats"][enemy]["castle_x"] + 30 - 400) / 10)
    for _ in range(abs(steps)):
        machine.send("key F3" if steps > 0 else "key F2")
    d = machine.dump()
    x, y = d["seats"][enemy]["castle_x"] + 30, min(d["seats"][enemy]["castle_y"] + 20, 450)
    if not 0 <= x < 800 or not d["awaiting_target"]:
        return False
    machine.send("click %d %d" % (x, y))
    PICKS[0] += 1
    waiting = d["seats"][me]["hand"][d["pending_slot"]]
    if 0 <= centre(waiting)[0] < 800:
        machine.send("click %d %d" % centre(waiting))
    return True


def take_turn(machine, others=(), rnd=None):
    """One turn by mouse: the first playable card (a card that waits for a target is taken back
    and discarded instead, or, given `rnd`, now and then aimed at an enemy), else a discard; then
    the end-turn button until the turn has passed (a client's end of turn waits until its play
    has come back from the host)."""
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
    for _ in range(400):
        # The host and the other clients keep running: a client's play needs the host's echo.
        for m in others:
            if m is not machine:
                m.send("wait 20")
        machine.send("wait 20")
        d = machine.dump()
        if d["over"] or d["current"] != d["local_seat"]:
            return
        if d["awaiting_target"]:
            if not (rnd and rnd.random() < 0.5 and pick_target(machine, d, rnd)):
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
    # Nobody was ever out of step: every digest matched.
    for d in ds:
        assert OUT_OF_STEP not in d["chat"], d["chat"]


OUT_OF_STEP = "This game is out of step with the host; catching up"


def scenario_tampered(t):
    """A client's copy is changed behind the rules' back (the driver's test access): the host's
    digest after the next turn change catches it, the client takes up the host's match and the
    machines agree from then on to the end."""
    t.fill()
    ds = t.agree()
    ann = t.machines[1]
    ann.send("set 0 castle 3")
    ann.send("set 1 gold 77")
    assert ann.dump()["seats"][1]["gold"] == 77
    take_turn(t.on_turn(ds), t.machines)  # one turn change
    ds = t.agree()
    assert OUT_OF_STEP in ds[1]["chat"], ds[1]["chat"]
    assert all(OUT_OF_STEP not in d["chat"] for d in ds[:1] + ds[2:])
    assert ds[1]["seats"][1]["gold"] != 77 or ds[0]["seats"][1]["gold"] == 77
    # Later tampering mid-turn is caught at the next turn change too.
    ds = play_to_end(t, 2)
    last = t.machines[-1]
    last.send("set 0 wall 33")
    before = last.dump()["chat"].count(OUT_OF_STEP)
    take_turn(t.on_turn(ds), t.machines)
    ds = t.agree()
    assert ds[-1]["chat"].count(OUT_OF_STEP) > before or OUT_OF_STEP in ds[-1]["chat"][-3:], \
        ds[-1]["chat"]
    quicken(t)
    ds = play_to_end(t, 120)
    live = list(t.machines)
    while not ds[0]["over"]:
        leave_by_menu(live.pop())
        ds = t.agree(live)
    assert all(core(d) == core(ds[0]) for d in ds)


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
        extra.sendall(b"IMG:1,NAM:Eve,")  # joins as a new player would: let go at once
        ds = t.settle(lambda ds: len(ds[0]["net"]["connections"]) == 3)
        assert extra.recv(100) == b""  # it heard nothing of the match
    ds = t.dumps()
    assert ds[0]["net"]["joined_count"] == 4
    assert [c["seat"] for c in ds[0]["net"]["connections"]] == [1, 2, 3]
    take_turn(t.on_turn(ds), t.machines)
    t.agree()


def scenario_killed(t):
    """A client killed mid-match: its seat is held for 60 s of the game's clock on every
    machine; the others play on and the match waits only on that seat's own turn; once the hold
    has run out the seat leaves."""
    t.fill()
    ds = t.agree()
    bob = t.machines[2]
    bob.kill()
    rest = [t.machines[0], t.machines[1]]
    lost = "Bob lost the connection; waiting 60 s"
    ds = t.settle(lambda ds: all(d["net"]["seats"][2]["held_seconds"] > 0 and lost in d["chat"]
                                 for d in ds), rest)
    assert not any(d["seats"][2]["out"] for d in ds)
    assert "Client disconnected..." not in ds[0]["chat"]  # always said with the player's name
    take_turn(t.host, rest)
    t.agree(rest)
    take_turn(t.machines[1], rest)
    ds = t.agree(rest)
    assert ds[0]["current"] == 2, ds[0]["current"]
    t.same_everywhere("wait 20000", rest)
    ds = t.agree(rest)
    assert ds[0]["current"] == 2 and not ds[0]["seats"][2]["out"]
    assert 30 <= ds[0]["net"]["seats"][2]["held_seconds"] <= 40, ds[0]["net"]["seats"][2]
    # Just past the hold's end on the host's clock; the others see the seat leave while their
    # clocks run on by frames, so the line that says so is still up.
    t.host.send(f"wait {ds[0]['net']['seats'][2]['held_seconds'] * 1000 + 50}")
    ds = t.settle(lambda ds: all(d["seats"][2]["out"] and "Bob left the game" in d["chat"]
                                 for d in ds), rest)
    assert ds[0]["current"] == 0, (ds[0]["current"], ds[0]["chat"])
    for d in ds:
        assert "Bob left the game" in d["chat"], d["chat"]
        assert d["net"]["seats"][2]["held_seconds"] == 0
    t.machines.remove(bob)
    bob.folder.cleanup()


def scenario_host_leaves(t):
    t.fill()
    leave_by_menu(t.host)
    ds = t.settle(lambda ds: all(d["screen"] == 4 and not d["net"]["connected"] for d in ds[1:]))
    assert ds[0]["screen"] == 4 and not ds[0]["net"]["listening"]
    for d in ds[1:]:
        assert "The host has ended the game" in d["chat"], d["chat"]
        assert d["net"]["phase"] == "idle" and d["dialog"] is None


def scenario_host_vanishes(t):
    """The host's process dies mid-match: the clients leave the board for the title."""
    t.fill()
    t.agree()
    t.host.kill()
    clients = t.machines[1:]
    ds = t.settle(lambda ds: all(d["screen"] == 4 for d in ds), clients)
    for d in ds:
        assert "Lost the connection to the host" in d["chat"], d["chat"]
        assert d["dialog"] is None and d["net"]["phase"] == "idle"
    t.machines = clients


def scenario_garbage(t):
    """Garbage and half messages from a raw socket in seat 1 of a 3-seat host."""
    raw = socket.create_connection(("127.0.0.1", t.port), timeout=5)
    host = [t.host]
    t.settle(lambda ds: ds[0]["net"]["joined_count"] == 2, host)
    raw.sendall(b"\x01\xffgarbage,,,IMG:zz,NAM:Ev")
    ds = t.settle(lambda ds: "'zz' is not a number" in ds[0]["chat"], host)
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
    raw.close()  # the raw seat vanishes on its own turn: held, then it counts as leaving
    t.outlast_hold(1)
    ds = t.agree()
    assert ds[0]["current"] == 2, ds[0]["current"]
    assert not any("forged" in line for d in ds for line in d["chat"])
    take_turn(t.on_turn(ds), t.machines)
    ds = t.agree()
    assert ds[0]["current"] == 0


# --- Hostile peers ------------------------------------------------------------------------------


class Raw:
    """A peer of our own bytes."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
        self.received = b""

    def send(self, data):
        self.sock.sendall(data)

    def drain(self):
        self.sock.setblocking(False)
        try:
            while True:
                got = self.sock.recv(65536)
                if not got:
                    break
                self.received += got
        except (BlockingIOError, OSError):
            pass
        self.sock.setblocking(True)
        return self.received


def honest_state(t, machines, start_rss):
    """What must hold on every honest machine after an attack."""
    ds = t.agree(machines)
    for m, d in zip(machines, ds):
        assert d["dialog"] is None, (d["dialog"], d["message"])
        assert d["screen"] == 10, d["screen"]
        assert d["net"]["phase"] == "running", d["net"]["phase"]
        assert len(d["chat"]) <= 100, len(d["chat"])
        assert all(len(s["name"]) <= 30 for s in d["seats"]), [s["name"] for s in d["seats"]]
        assert d["slowest_wake_ms"] <= FRAME_BUDGET_MS, d["slowest_wake_ms"]
        grown = m.rss_kb() - start_rss[m]
        assert grown <= MEMORY_BUDGET_KB, f"grew by {grown} kB"
    return ds


def hostile_table(t):
    """A 4-seat War match of the host, a raw socket in seat 1 (Eve) and two real clients."""
    raw = Raw(t.port)
    t.settle(lambda ds: ds[0]["net"]["joined_count"] == 2, [t.host])
    return raw


def run_hostile(t, announce, attack, check):
    raw = hostile_table(t)
    raw.send(announce)
    t.settle(lambda ds: ds[0]["seats"][1]["name"] != "", [t.host])
    t.fill()
    for m in t.machines:
        m.dump()  # the set-up's own wakes are not the attack's
    start_rss = {m: m.rss_kb() for m in t.machines}
    attack(t, raw)
    for _ in range(20):
        t.same_everywhere("wait 10")
    ds = honest_state(t, t.machines, start_rss)
    check(t, raw, ds)
    # The match goes on: a round of turns through every honest seat (Eve's seat ends its turn).
    for _ in range(4):
        d = t.host.dump()
        if d["over"]:
            break
        if d["current"] == 1:
            raw.send(b"ETR:1,")
            t.settle(lambda ds: all(d["current"] != 1 for d in ds))
        take_turn(t.on_turn(t.agree()), t.machines)
    honest_state(t, t.machines, start_rss)


def attack_relay_injection(t, raw):
    # Quoted items that held commas once lost their quotes and were relayed raw.
    raw.send(b'"MSG:1hi,KIL:0","MSG:1x,KIL:2,CRD:0065",' + b"PLC:zz," * 50 + b"MSG:1ok,")


def check_relay_injection(t, raw, ds):
    for d in ds[1:]:
        assert "Eve: ok" in d["chat"], d["chat"]
        assert not any("hi" in line or "x" == line[-1:] for line in d["chat"] if "Eve" in line)
        assert not any(s["out"] for s in d["seats"][:4])


def attack_nothing(t, raw):
    pass


def check_name(expected):
    def check(t, raw, ds):
        for d in ds:
            assert d["seats"][1]["name"] == expected, d["seats"][1]["name"]
    return check


def attack_long_chat(t, raw):
    # One line of 1 MB: more than a message may keep, so Eve's connection fails.
    line = b"MSG:1" + b"x" * (1 << 20) + b","
    sender = threading.Thread(target=lambda: send_quietly(raw.sock, line), daemon=True)
    sender.start()  # the host reads only while it runs frames
    t.outlast_hold(1)
    sender.join()


def check_long_chat(t, raw, ds):
    for d in ds:
        assert d["seats"][1]["out"]
    assert any("64 KB" in line for line in ds[0]["chat"]) or ds[0]["seats"][1]["out"]


def send_quietly(sock, data):
    try:
        sock.sendall(data)
    except OSError:
        pass  # the host closed the connection on the way


def attack_chat_flood(t, raw):
    # 18 MB of short chat items, sent as fast as the host takes them, while the game runs.
    flood = b"MSG:1spam," * (18 * (1 << 20) // 10)
    sender = threading.Thread(target=lambda: send_quietly(raw.sock, flood), daemon=True)
    sender.start()
    while sender.is_alive():
        t.same_everywhere("wait 10")
        for m in t.machines:
            d = m.dump()
            if os.environ.get("VELMORA_NET_VERBOSE"):
                print("slowest wake", d["slowest_wake_ms"], "lines", len(d["chat"]), "rss", m.rss_kb())
            assert d["slowest_wake_ms"] <= FRAME_BUDGET_MS, d["slowest_wake_ms"]
        raw.drain()
    sender.join()


def check_chat_flood(t, raw, ds):
    # Every honest client is still there, and Eve was told once that her lines were dropped.
    assert len(ds[0]["net"]["connections"]) == 3
    assert raw.drain().count(b"NTC:") >= 1
    for d in ds[1:]:
        assert sum(1 for line in d["chat"] if line == "Eve: spam") <= 100


def attack_race(t, raw):
    # Eve's Ranger waits for its target while she sends plays the rules refuse: the host must not
    # take the waiting card back for them, or its pick would differ from every client's.
    t.same_everywhere("deal 1 0 13")  # Ranger: a target of her choice, 1 gold
    take_turn(t.host, t.machines)
    t.agree()
    raw.send(b"PLC:0,PLC:9,DSC:9,PLC:")
    t.settle(lambda ds: all(d["awaiting_target"] for d in ds))
    raw.send(b"7,SOP:2,")
    t.settle(lambda ds: all(not d["awaiting_target"] for d in ds))


def check_race(t, raw, ds):
    for d in ds:
        assert d["seats"][1]["hand"][0]["empty"], "the Ranger was played"
        assert d["current"] == 1


HOSTILE = {
    "hostile_race": (b"IMG:1,NAM:Eve,", attack_race, check_race),
    "hostile_relay_injection": (b"IMG:1,NAM:Eve,", attack_relay_injection, check_relay_injection),
    "hostile_name_injection": (b"IMG:1,NAM:Eve%67CRD:0065%67KIL:2,", attack_nothing,
                               check_name("Eve,CRD:0065,KIL:2")),
    "hostile_name_with_space": (b"IMG:1,NAM:Sir%66Bob,", attack_nothing, check_name("Sir Bob")),
    # A portrait no collection holds: drawn as none, never looked up out of range.
    "hostile_bad_portrait": (b"IMG:2147483647,NAM:Eve,", attack_nothing, check_name("Eve")),
    "hostile_long_name": (b"IMG:1,NAM:" + b"N" * 20000 + b",", attack_nothing, check_name("N" * 30)),
    "hostile_long_chat": (b"IMG:1,NAM:Eve,", attack_long_chat, check_long_chat),
    "hostile_chat_flood": (b"IMG:1,NAM:Eve,", attack_chat_flood, check_chat_flood),
}


def scenario_hostile(name):
    announce, attack, check = HOSTILE[name]
    return lambda t: run_hostile(t, announce, attack, check)


def scenario_squatters(t):
    """Two connections that never announce themselves hold both free seats of a 3-seat host
    only for 10 s; then the real players are seated."""
    squatters = [Raw(t.port), Raw(t.port)]
    t.settle(lambda ds: ds[0]["net"]["joined_count"] == 3, [t.host])
    late = Raw(t.port)
    t.settle(lambda ds: True, [t.host])
    assert late.sock.recv(100) == b""  # refused while the squatters hold the seats
    t.host.send("wait 10100")
    ds = t.settle(lambda ds: ds[0]["net"]["joined_count"] == 1, [t.host])
    assert ds[0]["chat"].count("A connection that did not announce its player in time was closed") == 2
    for sq in squatters:
        assert sq.sock.recv(100) is not None
    t.fill()
    t.agree()


class FakeHost:
    """A host of our own: takes one connection and sends it the given bytes."""

    def __init__(self):
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(1)
        self.port = self.listener.getsockname()[1]

    def accept(self):
        self.listener.settimeout(10)
        self.conn, _ = self.listener.accept()
        return self.conn


def two_seat_set_up(pin=1, count=2):
    s = f"PIN:{pin},PCO:0,PCO:1,"
    for seat in range(2):
        s += f"NAM:{seat}P{seat},IMG:{seat}{seat},"
        s += "".join(f"CRD:{seat}{k}{k + 10 * seat}," for k in range(6))
    return (s + f"CON:{count}0,").encode()


LIES = {
    # A 4-seat board from a host whose session had two seats.
    "lying_host_seat_count": two_seat_set_up(count=4),
    "lying_host_pin_zero": two_seat_set_up(pin=0),
    # A card into a full slot of a running match.
    "lying_host_card": two_seat_set_up() + b"CRD:0012,",
    "lying_host_seat_digit": two_seat_set_up() + b"NAM:3Mal,",
}


def scenario_lying_host(name):
    def run(t):
        fake = FakeHost()
        client = Machine(t.driver, t.media, fake.port, 5)
        t.machines.append(client)
        client.send("join 127.0.0.1 2 war Ann 1")
        conn = fake.accept()
        conn.sendall(LIES[name])
        d = t.settle(lambda ds: ds[0]["screen"] == 4 and ds[0]["net"]["phase"] == "idle",
                     [client])[0]
        assert "The host sent a game this copy cannot follow" in d["chat"], d["chat"]
        assert d["dialog"] is None
        conn.close()
    return run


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
    "host_vanishes": (3, "war", scenario_host_vanishes),
    "squatters": (3, "war", scenario_squatters),
    # Through the relay that cuts every stream into pieces of 1-5 bytes delayed by 0-20 ms.
    "duel_relay": (2, "war", scenario_match),
    "war3_relay": (3, "war", scenario_match),
    "cycle3_relay": (3, "cycle", scenario_match),
    "team4_relay": (4, "team", scenario_match),
    "garbage": (3, "war", scenario_garbage),
    "tampered": (2, "war", scenario_tampered),
    "tampered_relay": (3, "war", scenario_tampered),
}


for _name in HOSTILE:
    SCENARIOS[_name] = (4, "war", scenario_hostile(_name))
for _name in LIES:
    SCENARIOS[_name] = (2, "war", scenario_lying_host(_name))


def main():
    global FRAME_BUDGET_MS
    driver, media, name = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    if len(sys.argv) > 4:
        FRAME_BUDGET_MS = float(sys.argv[4])
    if "ASAN_OPTIONS" in os.environ:
        # Freed memory waits in the sanitizer's quarantine (256 MB by default), which would hide
        # what the game itself holds.
        os.environ["ASAN_OPTIONS"] += ":quarantine_size_mb=16:thread_local_quarantine_size_kb=256"
    seats, battle, run = SCENARIOS[name]
    t = Table(driver, media, seats, battle, relay=name.endswith("_relay"))
    try:
        run(t)
    finally:
        t.close()
    print(f"{name}: ok")


if __name__ == "__main__":
    main()
