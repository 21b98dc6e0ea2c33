#!/usr/bin/env python3
"""One seeded 4-seat network match between separate velmora-script processes, with clients
killed (SIGKILL) and stalled (SIGSTOP, SIGCONT after a while) at random between turns.

    chaos.py DRIVER MEDIA_DIR SEED [TIME_LIMIT_S]

Prints one line: "SEED ended|stalled|diverged|crashed DETAIL". A match has ended when every
machine still running shows it over and agrees with the host; it has stalled when the machines
agree but nothing moves on; it has diverged when they cannot come to agree; a driver that ends
by itself has crashed.
"""

import os
import random
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
import net_matches as nm  # noqa: E402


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
    stalls = 0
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
            live = [m for m in t.machines if m not in killed and m not in stopped]
            alive(live)
            try:
                ds = t.agree(live)
            except AssertionError:
                if stopped:
                    continue  # a stalled client's turn, or its state still on its way
                return verdict(t, live)
            if ds[0]["over"]:
                return "ended", f"{battle}, {len(killed)} killed, {stalls} stalls, {nm.PICKS[0]} picks"
            clients = [m for m in live if m is not t.host]
            roll = rnd.random()
            if clients and roll < 0.08 and len(killed) < 2:
                victim = rnd.choice(clients)
                victim.kill()
                killed.append(victim)
                continue
            if clients and roll < 0.25:
                victim = rnd.choice(clients)
                os.kill(victim.proc.pid, signal.SIGSTOP)
                stopped[victim] = time.monotonic() + rnd.uniform(0.05, 1.5)
                stalls += 1
                continue
            on_turn = [m for m, d in zip(live, ds) if d["local_seat"] == d["current"]]
            if not on_turn:
                held = ds[0]["net"]["seats"][ds[0]["current"]]["held_seconds"]
                if held > 0:
                    # A killed client's seat on turn: the game clock runs out its hold.
                    for m in live:
                        m.send(f"wait {held * 1000 + 100}")
                    continue
                time.sleep(0.01)  # the seat on turn belongs to a stalled client
                continue
            try:
                nm.take_turn(on_turn[0], live, rnd)
            except AssertionError:
                return verdict(t, live)
        return ("stalled", "time limit") if not stopped else ("stalled", "time limit, stopped")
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
        for m in killed:
            t.machines.remove(m)
            m.folder.cleanup()
        t.close()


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
