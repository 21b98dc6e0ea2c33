#!/usr/bin/env python3
"""One seeded 4-seat network match between separate velmora-script processes, with clients
killed (SIGKILL) and stalled (SIGSTOP, SIGCONT after a while) at random between turns. A killed
client's game is started again in its own folder after a random 0-90 s of the host's game clock
and takes its seat back with `rejoin` (refused once its seat's 60 s hold has run out).

    chaos.py DRIVER MEDIA_DIR SEED [TIME_LIMIT_S]

Prints one line: "SEED ended|stalled|diverged|crashed DETAIL", the detail ending in
"R rejoined" (the rejoins that took the seat back). A match has ended when every machine still
running shows it over and agrees with the host, digests included; it has stalled when the
machines agree but nothing moves on; it has diverged when they cannot come to agree; a driver
that ends by itself has crashed.
"""

import os
import random
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell"))
import net_matches as nm  # noqa: E402
import rejoin_matches as rm  # noqa: E402


class Crashed(Exception):
    pass


def alive(machines):
    for m in machines:
        if m.proc.poll() is not None:
            raise Crashed(f"a driver ended with status {m.proc.returncode}")


def verdict(t, machines):
    """The machines did not settle: diverged (their matches differ) or stalled."""
    alive(machines)
    ds = t.dumps(machines)
    cores = [nm.core(d) for d in ds]
    if any(c != cores[0] for c in cores):
        return "diverged", str([(d["current"], d["net"]["phase"]) for d in ds])
    return "stalled", str([(d["current"], d["net"]["phase"], d["screen"]) for d in ds])


def run(driver, media, seed, limit):
    rnd = random.Random(seed)
    battle = rnd.choice(["war", "cycle", "team"])
    t = nm.Table(driver, media, 4, battle)
    killed, stopped = [], {}  # stopped: machine -> real time to continue
    due = {}  # a killed machine -> the host's clock (ms) at which its player starts it again
    returning = []  # started again, rejoin asked: not yet back on the board
    gone = []  # started again and refused: out of the match for good
    stalls = kills = rejoined = refused = 0

    def host_clock():
        return t.host.dump()["loop"]["clock_ms"]

    def summary():
        return (f"{battle}, {kills} killed, {stalls} stalls, {nm.PICKS[0]} picks, "
                f"{refused} refused, {rejoined} rejoined")

    def restart(m):
        """The killed machine's player starts the game again and presses Rejoin."""
        index = t.machines.index(m)
        back = rm.Reborn(m, driver, t.port, seed * 10 + index)
        t.machines[index] = back
        killed.remove(m)
        del due[m]
        back.send("rejoin")
        returning.append(back)
    try:
        if battle == "team":
            for i in range(1, 4):
                m = t.join(["Ann", "Bob", "Cid"][i - 1], i)
                t.settle(lambda ds: ds[1]["local_seat"] == i, [t.host, m])
            nm.arrange_teams(t)
        t.fill()
        t.agree()
        nm.quicken(t)
        until = time.monotonic() + limit
        while time.monotonic() < until:
            now = time.monotonic()
            for m, when in list(stopped.items()):
                if when <= now:
                    os.kill(m.proc.pid, signal.SIGCONT)
                    del stopped[m]
            if due:
                clock = host_clock()
                for m in [m for m, at in due.items() if at <= clock]:
                    restart(m)
            for m in list(returning):
                alive([m])
                m.send("wait 10")
                d = m.dump()
                if d["screen"] == 10 and d["net"]["phase"] == "running":
                    returning.remove(m)  # back in its seat: one of the machines that must agree
                    rejoined += 1
                elif d["net"]["phase"] == "idle" and not d["net"]["rejoining"]:
                    # Refused (the hold ran out, or the match ended meanwhile): out for good.
                    returning.remove(m)
                    gone.append(m)
                    refused += 1
            live = [m for m in t.machines
                    if m not in killed and m not in stopped and m not in returning and m not in gone]
            alive(live)
            try:
                ds = t.settle(rm.agreed, live)
            except AssertionError:
                if stopped or returning:
                    continue  # a stalled client's turn, or its state still on its way
                return verdict(t, live)
            if ds[0]["over"] and not returning:
                return "ended", summary()
            clients = [m for m in live if m is not t.host]
            roll = rnd.random()
            if clients and roll < 0.08 and len(killed) + len(returning) < 2 and kills < 4 \
                    and not ds[0]["over"]:
                victim = rnd.choice(clients)
                victim.kill()
                killed.append(victim)
                kills += 1
                due[victim] = host_clock() + int(rnd.uniform(0, 90) * 1000)
                continue
            if clients and roll < 0.25:
                victim = rnd.choice(clients)
                os.kill(victim.proc.pid, signal.SIGSTOP)
                stopped[victim] = time.monotonic() + rnd.uniform(0.05, 1.5)
                stalls += 1
                continue
            if ds[0]["over"]:
                time.sleep(0.01)  # a rejoin still on its way to a match just decided
                continue
            on_turn = [m for m, d in zip(live, ds) if d["local_seat"] == d["current"]]
            if not on_turn:
                held = ds[0]["net"]["seats"][ds[0]["current"]]["held_seconds"]
                if held > 0 and not returning:
                    # A killed client's seat on turn: the game clock runs on to the moment its
                    # player comes back, or, at the latest, to the end of the hold.
                    wait = held * 1000 + 100
                    if due:
                        wait = max(10, min(wait, min(due.values()) - ds[0]["loop"]["clock_ms"]))
                    for m in live:
                        m.send(f"wait {wait}")
                    continue
                if held > 0:
                    time.sleep(0.01)  # its player is on the way back
                    continue
                time.sleep(0.01)  # the seat on turn belongs to a stalled client
                continue
            try:
                nm.take_turn(on_turn[0], live, rnd)
            except AssertionError:
                return verdict(t, live)
        return ("stalled", "time limit, " + summary()) if not stopped else \
            ("stalled", "time limit, stopped, " + summary())
    except Crashed as e:
        return "crashed", str(e)
    except (BrokenPipeError, OSError) as e:
        return "crashed", repr(e)
    finally:
        for m in stopped:
            try:
                os.kill(m.proc.pid, signal.SIGCONT)
            except OSError:
                pass
        t.close()  # the killed machines' folders too; a machine started again is asked to quit


def main():
    driver, media, seed = sys.argv[1], os.path.abspath(sys.argv[2]), int(sys.argv[3])
    limit = float(sys.argv[4]) if len(sys.argv) > 4 else 120.0
    try:
        outcome, detail = run(driver, media, seed, limit)
    except AssertionError as e:  # the set-up itself did not settle
        outcome, detail = "stalled", "set-up: " + str(e)[:200]
    print(f"{seed} {outcome} {detail}", flush=True)


if __name__ == "__main__":
    main()
