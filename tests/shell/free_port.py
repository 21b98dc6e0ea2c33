#!/usr/bin/env python3
"""A free TCP port on 127.0.0.1 for a test's game or server, printed when run as a script.

The port comes from below the kernel's range for outgoing connections. A port that bind(0)
hands out lies inside that range, so between our check and the game's own listen any other
test's outgoing connection may take it as its local port, and the listen fails.
"""

import random
import socket


def _outgoing_range_start():
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return 32768


def free_port():
    top = _outgoing_range_start()
    bottom = max(1024, top - 12000)
    pick = random.SystemRandom()
    for _ in range(200):
        port = pick.randrange(bottom, top)
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
            except OSError:
                continue
            return port
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


if __name__ == "__main__":
    print(free_port())
