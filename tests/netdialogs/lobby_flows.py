#!/usr/bin/env python3
"""Games in separate processes find each other through the dialogs and one lobby server.

    lobby_flows.py DRIVER MEDIA_DIR LOBBY_DIR FLOW

Each game runs velmora-script in a folder of its own whose VLM.ini points the lobby at the
test server (its port is in LOBBY_DIR/port). Every game is stopped when the flow ends, also
when it fails. The lobby's own tests share the server with rows of other addresses, so rows
are looked for by this machine's session names.
"""

import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shell"))
from free_port import free_port  # noqa: E402
from run_script import Game, sprite  # noqa: E402

PROFILE = "[General]\nPlayerCount=1\n[Player_1]\nName={name}\nImage={image}\n"
# The board's help pages stay closed, so the first click on the board plays.
SETTINGS = "[General]\nShowHelp=0\n[Lobby]\nPort={lobby}\n"


class Player:
    """One game process with a profile, driven through the menus and dialogs by name."""

    def __init__(self, driver, media, port, name, image, folders, game_port):
        self.folder = tempfile.mkdtemp(prefix="velmora-lobby-flow-")
        folders.append(self.folder)
        os.symlink(os.path.abspath(media), os.path.join(self.folder, "Media"))
        with open(os.path.join(self.folder, "players.ini"), "w") as f:
            f.write(PROFILE.format(name=name, image=image))
        with open(os.path.join(self.folder, "VLM.ini"), "w") as f:
            f.write(SETTINGS.format(lobby=port))
        self.game = Game(driver, self.folder, 7, game_port)
        self.game_port = game_port
        # The longest the window thread held on to one stretch of its work (running or blocked,
        # not waiting for a processor), over every dump since it was last set to 0.
        self.worst_held_ms = 0.0
        self.send("wait 50")

    def send(self, command):
        self.game.send(command)

    def dump(self):
        d = self.game.dump()
        self.worst_held_ms = max(self.worst_held_ms, d["slowest_held_ms"])
        return d

    def click_sprite(self, name):
        s = sprite(self.dump(), name)
        self.send(f"click {s['x'] + s['w'] // 2} {s['y'] + s['h'] // 2}")
        self.send("wait 50")

    def control(self, name):
        d = self.dump()
        found = [c for c in d["controls"] if c["name"] == name]
        if not found:
            raise AssertionError(f"no control {name!r} in {d['dialog']}: {d['controls']}")
        return found[0]

    def click_control(self, name, dx=None, dy=None):
        c = self.control(name)
        x = c["x"] + (c["w"] // 2 if dx is None else dx)
        y = c["y"] + (c["h"] // 2 if dy is None else dy)
        self.send(f"click {x} {y}")
        self.send("wait 30")

    def type_into(self, name, text):
        self.click_control(name)
        self.send("key Ctrl+a")
        self.send("key Delete")
        if text:
            self.send("type " + text)

    def to_network_screen(self):
        self.click_sprite("multy")
        self.click_sprite("internet")
        expect(self.dump()["dialog"] == "TfPlayerList", "the player list opens")
        self.click_control("Next >>")
        expect(self.dump()["screen"] == 7, "the network screen follows")

    def host(self, session, password, seats, battle=None):
        self.to_network_screen()
        self.click_sprite("host")
        expect(self.dump()["dialog"] == "TdHostJoin", "the host dialog opens")
        self.type_into("ESess", session)
        self.type_into("EPass", password)
        self.click_control("cbPlayers")
        box = self.control("cbPlayers")
        item = box["rows"].index([str(seats)])
        # The open list lies under the box, one item per 15 pixels.
        self.send(f"click {box['x'] + 10} {box['y'] + box['h'] + item * 15 + 7}")
        self.send("wait 30")
        expect(self.control("cbPlayers")["text"] == str(seats), "the seat count is chosen")
        self.click_control("ImgNext")
        # The lobby answers on its own thread; the dialog says so meanwhile.
        if battle:
            self.wait_for(lambda d: d["screen"] in (11, 12), "the battle page comes first")
            self.click_sprite(battle)
        d = self.wait_for(lambda d: d["screen"] == 2 and d["dialog"] is None,
                          "the host waits in the waiting room")

    def open_browser(self):
        self.click_sprite("join")
        expect(self.dump()["dialog"] == "TdSessions", "the session browser opens at once")
        self.wait_for(lambda d: self.info(d) != "Contacting the lobby\u2026", "the list comes")

    def info(self, d):
        found = [c for c in d["controls"] if c["name"] == "LInfo"]
        return found[0]["text"] if found else None

    def refresh(self):
        self.click_control("Refresh")
        self.wait_for(lambda d: self.info(d) != "Contacting the lobby\u2026", "the list comes")

    def listed_in_time(self, session, listed, what, limit=60.0):
        """Refreshes the open browser until `session` is listed (or not, as `listed` says), for
        at most `limit` seconds of real time: the change runs on another game's lobby worker,
        which a loaded machine may run late."""
        until = time.monotonic() + limit
        while (self.row_of(session)[0] is not None) != listed:
            if time.monotonic() > until:
                raise AssertionError(f"waited in vain: {what}: {self.row_of(session)}")
            time.sleep(0.25)
            self.refresh()

    def row_of(self, session):
        rows = self.control("lvSessions")["rows"]
        found = [i for i, row in enumerate(rows) if row[1] == session]
        return found[0] if found else None, rows

    def select(self, session):
        row, rows = self.row_of(session)
        expect(row is not None, f"{session!r} is listed: {rows}")
        # The lobby's own tests may have listed rows too, more than fit: a click on the first
        # row (under the 17-pixel header), then Down to ours.
        self.click_control("lvSessions", 30, 1 + 17 + 7)
        for _ in range(row):
            self.send("key Down")
        expect(self.control("lvSessions")["selected"] == row, "the row is selected")
        return rows[row]

    def wait_for(self, done, what, limit=60.0, also=()):
        """Lets 10 ms of game time pass at a time (the network is served meanwhile) until
        done(state) holds, for at most `limit` seconds of real time: the peer is another
        process, which a loaded machine may run late. The games in `also` are let run as well
        (a peer that must answer)."""
        until = time.monotonic() + limit
        while True:
            d = self.dump()
            if done(d):
                return d
            if time.monotonic() > until:
                raise AssertionError(f"waited in vain: {what}")
            self.send("wait 10")
            for other in also:
                other.send("wait 10")
                other.dump()
            time.sleep(0.002)

    def finish(self):
        status, _ = self.game.finish()
        return status


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def host_and_join(make):
    """A password session for three with a name full of quotes, listed, refused, joined and
    removed."""
    name = 'Ann\'s "best"; game\\ --'
    ann = make("Ann", 1)
    ann.host(name, "se\"cr;et", 3, battle="3pl_war")
    bob = make("Bob", 2)
    bob.to_network_screen()
    bob.open_browser()
    expect(bob.select(name) == ["1/3", name, "WAR!", "Yes"], "the row as stored")
    expect(bob.control("EPass")["visible"], "a password session asks for it")
    bob.click_control("Join")
    expect(bob.control("LInfo")["text"] == "This game needs a password", "a password is asked")
    expect(bob.dump()["dialog"] == "TdSessions", "and the browser stays")
    # The host checks the password: a wrong one is refused, and another try at once is slowed.
    not_waiting = lambda d: bob.info(d) not in ("OK", None)  # noqa: E731
    bob.type_into("EPass", "secret")
    bob.click_control("Join")
    d = bob.wait_for(not_waiting, "the host answers", also=[ann])
    expect(bob.info(d) == "Wrong password", f"a wrong password is refused: {bob.info(d)}")
    expect(d["dialog"] == "TdSessions" and d["screen"] == 7, "and the browser stays")
    bob.click_control("Join")
    d = bob.wait_for(not_waiting, "the host answers again", also=[ann])
    expect(bob.info(d).startswith("Too many wrong passwords"), f"slowed: {bob.info(d)}")
    ann.send("wait 1100")  # the host's clock passes the wait
    bob.type_into("EPass", "se\"cr;et")
    bob.click_control("Join")
    d = bob.wait_for(lambda d: d["dialog"] is None, "the browser closes", also=[ann])
    expect(d["screen"] == 2, "the right one leads to the waiting room")
    ann.wait_for(lambda d: d["net"]["joined_count"] == 2, "the host seats the client",
                 also=[bob])
    expect(d["seat_count"] == 3, "with the session's seat count")

    # The host leaves the waiting room: its row leaves the lobby.
    ann.click_sprite("4pl_back")
    ann.dump()
    carl = make("Carl", 3)
    carl.to_network_screen()
    carl.open_browser()
    carl.listed_in_time(name, False, "a host that left is not listed")


def vanished_host_goes_stale(make, lobby_dir):
    """A host that vanished without leaving keeps its row until it goes stale (nobody else can
    remove it); the same player hosting again is listed beside it."""
    first = make("Ann", 1)
    first.host("Vanished duel", "", 2)
    first.game.proc.kill()
    first.game.proc.wait()
    admin(lobby_dir, "UPDATE vlm_session_rows SET Heartbeat = NOW() - INTERVAL 10 MINUTE "
                     "WHERE Name = 'Vanished duel'")
    again = make("Ann", 1)
    # Four seats lead to the battle page, whose War button lies under the dialog's "next".
    again.host("Four of us", "", 4, battle="4pl_war")
    bob = make("Bob", 2)
    bob.to_network_screen()
    bob.open_browser()
    expect(bob.row_of("Vanished duel")[0] is None, "the vanished host's row is gone")
    expect(bob.select("Four of us") == ["1/4", "Four of us", "WAR!", "No"], "the new row")
    expect(not bob.control("EPass")["visible"], "no password asked")
    bob.click_control("Join")
    d = bob.wait_for(lambda d: d["dialog"] is None, "the browser closes")
    expect(d["screen"] == 2 and d["seat_count"] == 4 and d["battle"] == 0, "joined a War for 4")
    again.wait_for(lambda d: d["net"]["joined_count"] == 2, "the host seats the client")
    carl = make("Carl", 3)
    carl.to_network_screen()
    carl.open_browser()
    row, rows = carl.row_of("Four of us")
    expect(row is not None and rows[row][0] == "2/4", f"the joined seat is counted: {rows}")


def play_to_the_end(make):
    """Host and join through the dialogs, the match starts on both, the row leaves the lobby at
    the start, and the host's attack ends the match on both machines."""
    ann = make("Ann", 1)
    ann.host("Duel to the end", "", 2)
    bob = make("Bob", 2)
    bob.to_network_screen()
    bob.open_browser()
    bob.select("Duel to the end")
    bob.click_control("Join")
    bob.wait_for(lambda d: d["dialog"] is None, "the browser closes")
    on_board = lambda d: d["screen"] == 10  # noqa: E731
    ann.wait_for(on_board, "the host starts the match")
    bob.wait_for(on_board, "the client is shown the board")
    carl = make("Carl", 3)
    carl.to_network_screen()
    carl.open_browser()
    expect(carl.row_of("Duel to the end")[0] is None, "a started session is not listed")

    # The same state on both machines: Bob's castle about to fall, Ann holding a Barbarian.
    for p in (ann, bob):
        for command in ("set 1 wall 0", "set 1 castle 1", "set 0 mana 50", "set 0 stone 50",
                        "set 0 gold 50", "deal 0 0 10"):
            p.send(command)
    d = ann.dump()
    expect(d["current"] == 0, "the host plays first")
    card = d["seats"][0]["hand"][0]
    ann.send(f"click {card['x'] + card['w'] // 2} {card['y'] + card['h'] // 2}")
    over = lambda d: d["over"]  # noqa: E731
    for p in (ann, bob):
        d = p.wait_for(over, "the match ends")
        expect(d["winner"] == 0 and d["seats"][1]["castle"] <= 0,
               f"Ann won on both machines: winner {d['winner']}, castle {d['seats'][1]['castle']}")


def admin(lobby_dir, sql):
    """Runs `sql` as the lobby server's administrator (through its socket, as no game can)."""
    with open(os.path.join(lobby_dir, "socket")) as f:
        sock = f.read().strip()
    # Read-committed: the search by name locks none of the rows other tests hold meanwhile.
    sql = "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED; " + sql
    subprocess.run(["mariadb", f"--socket={sock}", "velmora", "-e", sql], check=True,
                   timeout=60)


def heartbeat_keeps_the_row(make, lobby_dir):
    """A row its host has not refreshed for minutes is not listed; the host's next beat, a
    minute on, lists it again."""
    ann = make("Ann", 1)
    ann.host("Still here", "", 2)
    admin(lobby_dir, "UPDATE vlm_session_rows SET Heartbeat = NOW() - INTERVAL 10 MINUTE "
                     "WHERE Name = 'Still here'")
    bob = make("Bob", 2)
    bob.to_network_screen()
    bob.open_browser()
    expect(bob.row_of("Still here")[0] is None, "a stale row is not listed")
    ann.send("wait 61000")
    ann.dump()
    # The beat runs on the host's lobby worker, the list on the browser's.
    bob.listed_in_time("Still here", True, "the beat brings it back")


def silent_lobby_keeps_frames(make, lobby_port):
    """A lobby that takes the connection and never answers: the browser and the host dialog say
    they are contacting it, Back works at once, no frame is kept waiting by it, and the
    player is told within the lobby's timeouts."""
    ann = make("Ann", 1)
    ann.to_network_screen()
    before = ann.dump()["loop"]
    ann.worst_held_ms = 0.0
    ann.click_sprite("join")
    d = ann.dump()
    expect(d["dialog"] == "TdSessions" and ann.info(d) == "Contacting the lobby\u2026",
           "the browser opens at once and says what it waits for")
    ann.send("sleep 300")
    ann.click_control("<< Back")
    expect(ann.dump()["dialog"] is None, "Back works while the lobby is silent")
    ann.click_sprite("host")
    ann.click_control("ImgNext")
    expect(ann.control("LStatus")["text"] == "Contacting the lobby\u2026", "the dialog says so")
    reason = f"The lobby at 127.0.0.1:{lobby_port} does not answer"
    # The dialog's band keeps what it says; the message lines go one every 3 s of the clock
    # (real time here), the first of them maybe at once, so they are read in the same dump.
    offered = lambda d: any(c["name"] == "Host without the lobby" and c["visible"]  # noqa: E731
                            for c in d["controls"])
    until = time.monotonic() + 30
    d = ann.dump()
    while not offered(d):
        expect(time.monotonic() < until, "the player is told within the timeouts")
        ann.send("sleep 100")
        d = ann.dump()
    expect(d["dialog"] == "TdHostJoin" and ann.info(d) is None, "the host dialog offers to host "
                                                                "without the lobby")
    band = [c["text"] for c in d["controls"] if c["name"] in ("LStatus", "LStatus2")]
    expect(" ".join(band).strip() == "The lobby does not answer", f"the band says why: {band}")
    # The reason, the last line, stays at least 3 s; the one before it may already be gone.
    expect(d["chat"].count(reason) == 1 and d["chat"].count(
        "All servers are full or no network found. Please try again later.") <= 1,
        f"told once, by the host dialog (the browser's late answer changed nothing): "
        f"{d['chat']}")
    after = d["loop"]
    # Frames run only when something may change (the dialogs opening, their status lines); none
    # of them waited for the lobby.
    expect(after["frames"] > before["frames"], f"frames kept coming: {before} {after}")
    expect(after["late_frames"] == before["late_frames"],
           f"no frame came more than 100 ms late: {before} {after}")
    # The game's clock stands still while the window thread works, so a statement waiting for the
    # lobby there would make no frame late by it: the thread's own time says so instead. A wait
    # for the silent lobby lasts its 3 s connect timeout; a loaded machine's waits for a
    # processor are not counted.
    expect(ann.worst_held_ms < 1000,
           f"the window thread never held on for the lobby: {ann.worst_held_ms} ms at once")


def direct_play(make, _):
    """Without a lobby (nothing answers on its port): one hosts without it, the other joins by
    the host's address and port (its own --port another), and they play to the end."""
    ann = make("Ann", 1)
    ann.to_network_screen()
    ann.click_sprite("host")
    ann.click_control("ImgNext")
    ann.wait_for(lambda d: ann.control("Host without the lobby")["visible"], "the lobby refuses")
    said = ann.control("LStatus")["text"] + " " + ann.control("LStatus2")["text"]
    expect(said.startswith("The lobby "), f"the dialog says why: {said}")
    ann.click_control("Host without the lobby")
    d = ann.wait_for(lambda d: d["screen"] == 2 and d["dialog"] is None, "the host waits")
    expect(d["net"]["listening"], "listening as usual")
    bob = make("Bob", 2, free_port())
    bob.to_network_screen()
    bob.send("click 400 351")  # "Join by Address"
    bob.send("wait 30")
    expect(bob.dump()["dialog"] == "TdJoinAddress", "the join-by-address dialog opens")
    bob.type_into("EAddress", f"127.0.0.1:{ann.game_port}")
    bob.click_control("Join")
    d = bob.wait_for(lambda d: d["dialog"] is None and d["screen"] in (2, 7), "the join goes on")
    expect(d["screen"] == 2, f"the client waits in the waiting room: {d['chat']}")
    on_board = lambda d: d["screen"] == 10  # noqa: E731
    ann.wait_for(on_board, "the host starts the match", also=[bob])
    bob.wait_for(on_board, "the client is shown the board")
    for p in (ann, bob):
        for command in ("set 1 wall 0", "set 1 castle 1", "set 0 mana 50", "set 0 stone 50",
                        "set 0 gold 50", "deal 0 0 10"):
            p.send(command)
    d = ann.dump()
    card = d["seats"][0]["hand"][0]
    ann.send(f"click {card['x'] + card['w'] // 2} {card['y'] + card['h'] // 2}")
    for p in (ann, bob):
        d = p.wait_for(lambda d: d["over"], "the match ends")
        expect(d["winner"] == 0, f"Ann won on both machines: winner {d['winner']}")


def direct_three_seats(make, _):
    """Without a lobby, a Cycle battle for three: the machines that join by address learn the
    seat count and the battle from the host and reach the board with it."""
    ann = make("Ann", 1)
    ann.to_network_screen()
    ann.click_sprite("host")
    ann.click_control("cbPlayers")
    box = ann.control("cbPlayers")
    ann.send(f"click {box['x'] + 10} {box['y'] + box['h'] + box['rows'].index(['3']) * 15 + 7}")
    ann.send("wait 30")
    ann.click_control("ImgNext")
    ann.wait_for(lambda d: ann.control("Host without the lobby")["visible"], "the lobby refuses")
    ann.click_control("Host without the lobby")
    expect(ann.dump()["screen"] == 11, "the battle page for three")
    ann.click_sprite("3pl_cycle")
    ann.wait_for(lambda d: d["screen"] == 2, "the host waits")
    joiners = [make("Bob", 2), make("Carl", 3)]
    for p in joiners:
        p.to_network_screen()
        p.send("click 400 351")
        p.send("wait 30")
        p.type_into("EAddress", "127.0.0.1")
        p.click_control("Join")
        p.wait_for(lambda d: d["dialog"] is None and d["screen"] == 2, "the client waits")
    on_board = lambda d: d["screen"] == 10  # noqa: E731
    ann.wait_for(on_board, "the host starts the match", also=joiners)
    for p in joiners:
        d = p.wait_for(on_board, "the client is shown the board", also=[ann])
        expect(d["seat_count"] == 3 and d["battle"] == 1, f"a Cycle for three: {d['seat_count']}, "
                                                          f"{d['battle']}")


FLOWS = {"host_and_join": host_and_join, "vanished_host_goes_stale": vanished_host_goes_stale,
         "play_to_the_end": play_to_the_end, "heartbeat_keeps_the_row": heartbeat_keeps_the_row}
NEEDS_ADMIN = ("heartbeat_keeps_the_row", "vanished_host_goes_stale")
# Flows with a stand-in for the lobby instead of the server: one that never answers, one that
# refuses every connection.
WITHOUT_SERVER = {"silent_lobby_keeps_frames": (silent_lobby_keeps_frames, True),
                  "direct_play": (direct_play, False),
                  "direct_three_seats": (direct_three_seats, False)}


def main():
    driver, media, lobby_dir, flow = sys.argv[1:5]
    stand_in = None
    if flow in WITHOUT_SERVER:
        # Bound so that the port stays ours; listening (the kernel takes connections, nobody
        # answers) or not (every connection refused).
        stand_in = socket.socket()
        stand_in.bind(("127.0.0.1", 0))
        if WITHOUT_SERVER[flow][1]:
            stand_in.listen(16)
        port = str(stand_in.getsockname()[1])
    else:
        with open(os.path.join(lobby_dir, "port")) as f:
            port = f.read().strip()
    players, folders = [], []
    game_port = free_port()

    def make(name, image, own_port=None):
        player = Player(driver, media, port, name, image, folders, own_port or game_port)
        players.append(player)
        return player

    try:
        if flow in WITHOUT_SERVER:
            WITHOUT_SERVER[flow][0](make, int(port))
        elif flow in NEEDS_ADMIN:
            FLOWS[flow](make, lobby_dir)
        else:
            FLOWS[flow](make)
    except AssertionError as e:
        print(f"{flow}: {e}", file=sys.stderr)
        for p in players:
            if p.game.state is not None:
                print("  last state: " + json.dumps(p.game.state)[:2000], file=sys.stderr)
        return 1
    finally:
        for p in players:
            if p.game.proc.poll() is None:
                try:
                    p.finish()  # a host that quits leaves its session
                except Exception:
                    p.game.proc.kill()
                    p.game.proc.wait()
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
        if stand_in:
            stand_in.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
