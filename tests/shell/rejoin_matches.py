#!/usr/bin/env python3
"""A player whose game dies mid-match comes back: separate velmora-script processes over loopback.

    rejoin_matches.py DRIVER MEDIA_DIR SCENARIO

A client is killed with SIGKILL while its match runs and started again in the same game folder,
whose VLM.ini keeps the ticket back ([Rejoin]); `rejoin` (or the network screen's Rejoin button)
takes its seat back and the match is played to its end, every machine agreeing on it (the dumps'
matches and digests). Scenarios ending in "_relay" send every client's stream through the relay
that cuts it into pieces of 1-5 bytes delayed by 0-20 ms. "hold_runs_out": the killed player never
returns in time; every machine counts down the held seat's turn, the seat leaves after the hold
(the game's clock, not a minute of real time) and the late rejoin is refused.
"""

import os
import re
import stat
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "net"))
import net_matches as nm  # noqa: E402
from run_script import Game, centre, sprite  # noqa: E402


class Reborn(nm.Machine):
    """The killed machine's game started again in its own folder, as a player would."""

    def __init__(self, old, driver, port, seed):
        self.folder = old.folder
        Game.__init__(self, driver, self.folder.name, seed, port)


def agreed(ds):
    return all(nm.core(d) == nm.core(ds[0]) and d["digest"] == ds[0]["digest"] for d in ds)


def agree(t, machines=None):
    return t.settle(agreed, machines)


def kept_ticket(machine):
    """The [Rejoin] section of the machine's VLM.ini, as a dict (empty when there is none)."""
    path = os.path.join(machine.folder.name, "VLM.ini")
    if not os.path.exists(path):
        return {}
    text = open(path).read()
    found = re.search(r"^\[Rejoin\]\n((?:[^\[\n][^\n]*\n?)*)", text, re.M)
    if not found:
        return {}
    rows = dict(line.split("=", 1) for line in found.group(1).splitlines() if "=" in line)
    # The token is a secret: the file is for its owner alone.
    assert stat.S_IMODE(os.stat(path).st_mode) & 0o077 == 0, oct(os.stat(path).st_mode)
    return rows


def never_shows(d, token):
    """The ticket's token appears nowhere in what the game shows or reports."""
    import json
    assert token not in json.dumps(d), "the token is in the dump"


def kill_and_restart(t, index, wait_ms=5000, by_button=False):
    """Kills machine `index`, lets the others see its seat held (and, on its own turn, count
    down) for wait_ms of their clocks, then starts it again and takes the seat back."""
    victim = t.machines[index]
    seat = victim.dump()["local_seat"]
    name = victim.dump()["seats"][seat]["name"]
    ticket = kept_ticket(victim)
    assert ticket.get("Seat") == str(seat) and ticket.get("Token"), ticket
    assert ticket["Port"] == str(t.join_port), (ticket, t.join_port)
    victim.kill()
    rest = [m for m in t.machines if m is not victim]
    lost = f"{name} lost the connection; waiting 60 s"
    ds = t.settle(lambda ds: all(d["net"]["seats"][seat]["held_seconds"] > 0 and lost in d["chat"]
                                 for d in ds), rest)
    if ds[0]["current"] == seat:
        want = f"Waiting for {name}: "
        assert all(d["countdown"] and d["countdown"].startswith(want) for d in ds), \
            [d["countdown"] for d in ds]
    t.same_everywhere(f"wait {wait_ms}", rest)
    # The others' clocks have run the wait before the machine comes back: a wait still running
    # when the seat is given back would let the "is back" line expire unseen.
    t.dumps(rest)

    back = Reborn(victim, t.driver, t.port, 77 + index)
    t.machines[index] = back
    d = back.dump()
    assert d["screen"] == 4 and d["net"]["rejoin_kept"], (d["screen"], d["net"])
    never_shows(d, ticket["Token"])
    if by_button:
        # As a player would: the network screen, reached by the menus, offers the Rejoin button.
        with open(os.path.join(back.folder.name, "players.ini"), "w") as f:
            f.write(f"[General]\nPlayerCount=1\n[Player_1]\nName={name}\nImage=1\n")
        back.send("click %d %d" % centre(sprite(back.dump(), "multy")))
        back.send("click %d %d" % centre(sprite(back.dump(), "internet")))
        back.send("wait 50")
        assert back.dump()["dialog"] == "TfPlayerList"
        back.send("click 310 236")  # the one profile
        back.send("click 461 384")  # "Next >>"
        back.send("wait 50")
        d = back.dump()
        assert d["screen"] == 7 and d["dialog"] is None, (d["screen"], d["dialog"])
        assert sorted(s["name"] for s in d["sprites"]) == ["4pl_back", "host", "join", "rejoin"]
        back.send("click %d %d" % centre(sprite(d, "rejoin")))
    else:
        back.send("rejoin")
    # Message lines expire as the clocks run: the lines seen on the way count.
    seen = [set() for _ in t.machines]

    def back_everywhere(ds):
        for lines, d in zip(seen, ds):
            lines.update(d["chat"])
        others = seen[:index] + seen[index + 1:]
        return ds[index]["screen"] == 10 and agreed(ds) and all(f"{name} is back" in s
                                                                for s in others)

    ds = t.settle(back_everywhere)
    assert ds[index]["local_seat"] == seat, ds[index]["local_seat"]
    assert all(d["net"]["seats"][seat]["held_seconds"] == 0 for d in ds)
    assert all(d["countdown"] is None for d in ds)
    # A new token may have come with the seat: it is kept, and still never shown.
    again = kept_ticket(back)
    assert again.get("Seat") == str(seat), again
    never_shows(ds[index], again["Token"])
    return back


def finish(t):
    """Plays on to the end; players leave one by one once the turns run out, as in any match."""
    nm.quicken(t)
    ds = nm.play_to_end(t, 120)
    live = list(t.machines)
    while not ds[0]["over"]:
        nm.leave_by_menu(live.pop())
        ds = t.settle(agreed, live)
    ds = agree(t, live)
    assert all(d["over"] for d in ds)
    assert ds[0]["winner"] >= 0
    for m in live[1:]:
        # The match is over: no way back into it is kept.
        t.settle(lambda ds: not ds[0]["net"]["rejoin_kept"], [m])
        assert kept_ticket(m) == {}, kept_ticket(m)
    return ds


def scenario_duel(t):
    t.fill()
    agree(t)
    nm.take_turn(t.host, t.machines)  # Ann's turn: the host waits on her seat alone
    agree(t)
    kill_and_restart(t, 1)
    finish(t)


def scenario_team(t):
    for i in range(1, 4):
        m = t.join(["Ann", "Bob", "Cid"][i - 1], i)
        t.settle(lambda ds: ds[1]["local_seat"] == i, [t.host, m])
    nm.arrange_teams(t)
    t.fill()
    ds = agree(t)
    nm.take_turn(t.on_turn(ds), t.machines)
    agree(t)
    # Bob dies while it is not his turn; Cid dies on his own turn and comes back by the button.
    kill_and_restart(t, 2)
    ds = agree(t)
    while ds[0]["current"] != 3:
        nm.take_turn(t.on_turn(ds), t.machines)
        ds = agree(t)
    kill_and_restart(t, 3, wait_ms=20000, by_button=True)
    finish(t)


def scenario_hold_runs_out(t):
    """Ann never comes back in time: her seat's turn is counted down on every machine, the seat
    leaves after the hold, and the ticket she kept is refused when she tries at last."""
    t.fill()
    agree(t)
    ann = t.machines[1]
    token = kept_ticket(ann)["Token"]
    nm.take_turn(t.host, t.machines)
    agree(t)
    ann.kill()
    rest = [t.machines[0], t.machines[2]]
    def counted(ds, low, high):
        shown = [re.fullmatch(r"Waiting for Ann: (\d+) s", d["countdown"] or "") for d in ds]
        return all(s and low <= int(s.group(1)) <= high for s in shown)

    ds = t.settle(lambda ds: counted(ds, 55, 60), rest)
    t.same_everywhere("wait 15000", rest)
    ds = t.settle(lambda ds: counted(ds, 40, 45), rest)
    # The hold runs out on the host's clock; the seat leaves everywhere and the turn passes.
    t.host.send(f"wait {ds[0]['net']['seats'][1]['held_seconds'] * 1000 + 100}")
    ds = t.settle(lambda ds: all(d["seats"][1]["out"] and d["countdown"] is None
                                 and d["current"] == 2 for d in ds), rest)
    assert all("Ann left the game" in d["chat"] for d in ds), [d["chat"] for d in ds]

    back = Reborn(ann, t.driver, t.port, 99)
    t.machines[1] = back
    back.send("rejoin")
    d = t.settle(lambda ds: not ds[-1]["net"]["rejoining"] and ds[-1]["net"]["phase"] == "idle",
                 rest + [back])[-1]
    assert d["screen"] == 7 and d["dialog"] is None, (d["screen"], d["dialog"])
    refusals = [line for line in d["chat"] if line.startswith("The host did not give the seat back")]
    assert refusals, d["chat"]
    # The refused ticket is gone, and with it the button.
    assert not d["net"]["rejoin_kept"] and kept_ticket(back) == {}, (d["chat"], d["net"], kept_ticket(back))
    assert "rejoin" not in [s["name"] for s in d["sprites"]]
    never_shows(d, token)
    # The match goes on without her.
    ds = agree(t, rest)
    nm.take_turn(t.on_turn(ds, rest), rest)
    agree(t, rest)


def scenario_host_gone(t):
    """The host itself is gone: the ticket's rejoin cannot reach it, says so, and stays on the
    network screen with the ticket kept (the host may be back at that address)."""
    t.fill()
    agree(t)
    ann = t.machines[1]
    ann.kill()
    t.host.kill()
    back = Reborn(ann, t.driver, t.port, 98)
    t.machines[1] = back  # the host's folder goes with the rest
    back.send("rejoin")
    d = t.settle(lambda ds: not ds[0]["net"]["rejoining"] and ds[0]["net"]["phase"] == "idle"
                 and len(ds[0]["chat"]) >= 2, [back])[0]
    assert d["screen"] == 7 and d["dialog"] is None, (d["screen"], d["dialog"])
    assert any(line.startswith("Could not reach 127.0.0.1:") for line in d["chat"]), d["chat"]
    assert d["net"]["rejoin_kept"] and "rejoin" in [s["name"] for s in d["sprites"]]


SCENARIOS = {
    "duel": (2, "war", scenario_duel),
    "duel_relay": (2, "war", scenario_duel),
    "team4": (4, "team", scenario_team),
    "team4_relay": (4, "team", scenario_team),
    "hold_runs_out": (3, "war", scenario_hold_runs_out),
    "host_gone": (2, "war", scenario_host_gone),
}


def main():
    driver, media, name = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    seats, battle, run = SCENARIOS[name]
    t = nm.Table(driver, media, seats, battle, relay=name.endswith("_relay"))
    try:
        run(t)
    finally:
        t.close()
    print(f"{name}: ok")


if __name__ == "__main__":
    main()
