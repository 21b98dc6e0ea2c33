#!/usr/bin/env python3
"""What the players of a network match see, between separate velmora-script processes.

    net_screens.py DRIVER MEDIA_DIR SCENARIO

Scenarios: the turn banner and the end-turn button on each machine, a player removed from the
waiting room, the host leaving the waiting room, and a join that reaches nobody.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "net"))
from net_matches import Machine, Table, free_port, take_turn  # noqa: E402


def end_turn_shown(d):
    return any(s["name"] == "end_turn" for s in d["sprites"])


def remove_mark(seats, seat):
    """The middle of the host's remove mark on a seat's panel in the waiting room."""
    total = seats * 170 + (seats - 1) * 16
    x = (800 - total) // 2 + seat * 186 + 170 - 26
    return x + 10, 206 + 10


def scenario_banner(t):
    """Only the machine whose seat's turn it is shows the banner and the end-turn button."""
    t.fill()
    ds = t.agree()
    names = [s["name"] for s in ds[0]["seats"][:3]]
    for turn in range(3):
        current = ds[0]["current"]
        for m, d in zip(t.machines, ds):
            mine = d["local_seat"] == current
            assert end_turn_shown(d) == mine, (turn, d["local_seat"], current)
            assert d["banner"] == (f"Your turn, {names[current]}" if mine else None), (
                turn, d["local_seat"], d["banner"])
        here = t.on_turn(ds)
        if turn == 0:
            # Gone after 1.5 s, the button staying.
            here.send("wait 1600")
            d = here.dump()
            assert d["banner"] is None and end_turn_shown(d), d["banner"]
        take_turn(here, t.machines)
        ds = t.agree()
        # A turn ended before its 1.5 s takes the banner with it.
        d = here.dump()
        assert d["banner"] is None and not end_turn_shown(d), (turn, d["banner"])
        ds = t.settle(lambda ds: any(d["banner"] for d in ds))


def scenario_remove(t):
    """The host sends Bob away before the start; his seat is free for Cid."""
    ann = t.join("Ann", 1)
    t.settle(lambda ds: ds[1]["local_seat"] == 1, [t.host, ann])
    bob = t.join("Bob", 2)
    t.settle(lambda ds: ds[2]["local_seat"] == 2 and ds[1]["seats"][2]["name"] == "Bob",
             [t.host, ann, bob])
    # Every waiting room knows who sits where before the set-up.
    d = ann.dump()
    assert [s["name"] for s in d["seats"][:3]] == ["Hal", "Ann", "Bob"], d["seats"]
    t.host.send("click %d %d" % remove_mark(t.seats, 2))
    ds = t.settle(lambda ds: ds[2]["screen"] == 4 and not ds[0]["seats"][2]["connected"]
                  and not ds[1]["seats"][2]["connected"])
    assert "You removed Bob from the game" in ds[0]["chat"], ds[0]["chat"]
    assert "Bob has left the game" in ds[1]["chat"], ds[1]["chat"]
    assert "The host removed you from the game" in ds[2]["chat"], ds[2]["chat"]
    assert not ds[2]["net"]["connected"] and ds[2]["dialog"] is None
    assert ds[0]["screen"] == 2 and ds[1]["screen"] == 2
    # The host's own seat and the empty seat have no mark: clicking there changes nothing.
    t.host.send("click %d %d" % remove_mark(t.seats, 3))
    t.host.send("click 150 216")
    t.machines.remove(bob)
    bob.close()
    cid = t.join("Cid", 3)
    t.settle(lambda ds: ds[-1]["local_seat"] == 2, [t.host, ann, cid])
    t.join("Dee", 0)
    t.settle(lambda ds: all(d["screen"] == 10 for d in ds))
    ds = t.agree()
    assert [s["name"] for s in ds[0]["seats"][:4]] == ["Hal", "Ann", "Cid", "Dee"], ds[0]["seats"]


def scenario_host_leaves_room(t):
    """The host leaves its waiting room by the back button: the players are told on the title."""
    ann = t.join("Ann", 1)
    t.settle(lambda ds: ds[1]["local_seat"] == 1, [t.host, ann])
    t.host.send("click 60 575")  # the back button
    ds = t.settle(lambda ds: ds[1]["screen"] == 4 and not ds[1]["net"]["connected"])
    assert "The host has ended the game" in ds[1]["chat"], ds[1]["chat"]
    assert ds[1]["dialog"] is None
    assert ds[0]["screen"] == 4 and not ds[0]["net"]["listening"]


def scenario_nobody_there(driver, media):
    """A join that reaches nobody says so and goes back to the network screen."""
    port = free_port()
    m = Machine(driver, media, port, 3)
    try:
        m.send("join 127.0.0.1 2 war Ann 1")
        for _ in range(500):
            m.send("wait 10")
            d = m.dump()
            if d["screen"] == 7:
                break
        want = f"Could not reach 127.0.0.1:{port}: nobody is hosting a game there"
        assert d["screen"] == 7 and want in d["chat"], (d["screen"], d["chat"])
        assert d["dialog"] is None, d["dialog"]
        assert d["chat"] == [want], d["chat"]  # the one line that says what happened
        assert sorted(s["name"] for s in d["sprites"]) == ["4pl_back", "host", "join"]
        # A name that cannot be looked up fails at once: no waiting room opens at all.
        m.send("join no-such-machine.invalid 2 war Ann 1")
        m.send("wait 20")
        d = m.dump()
        want = f"Could not reach no-such-machine.invalid:{port}: no machine is known by that name"
        assert want in d["chat"] and d["screen"] == 7, (d["screen"], d["chat"])
        assert d["net"]["phase"] == "idle" and d["dialog"] is None, (d["net"], d["dialog"])
    finally:
        m.close()


SCENARIOS = {
    "banner": (3, "war", scenario_banner),
    "remove": (4, "war", scenario_remove),
    "host_leaves_room": (3, "cycle", scenario_host_leaves_room),
}


def main():
    driver, media, name = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    if name == "nobody_there":
        scenario_nobody_there(driver, media)
    else:
        seats, battle, run = SCENARIOS[name]
        t = Table(driver, media, seats, battle)
        try:
            run(t)
        finally:
            t.close()
    print(f"{name}: ok")


if __name__ == "__main__":
    main()
