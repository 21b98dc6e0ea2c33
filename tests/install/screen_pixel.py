#!/usr/bin/env python3
"""Prints the colour of one pixel of the X screen as RRGGBB: screen_pixel.py X Y.
Reads `xwd -root` (the X dump format: a header of 32-bit big-endian fields, the window name, a
colour map, then the pixels), so a test can wait for something to be drawn."""
import struct
import subprocess
import sys

x, y = int(sys.argv[1]), int(sys.argv[2])
dump = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
fields = struct.unpack(">25I", dump[:100])
header_size, byte_order, bits_per_pixel, bytes_per_line = fields[0], fields[7], fields[11], fields[12]
masks, ncolors = fields[14:17], fields[19]
start = header_size + 12 * ncolors + y * bytes_per_line + x * bits_per_pixel // 8
raw = dump[start:start + bits_per_pixel // 8]
value = int.from_bytes(raw, "little" if byte_order == 0 else "big")
rgb = []
for mask in masks:
    shift = (mask & -mask).bit_length() - 1
    rgb.append((value & mask) >> shift)
print("%02x%02x%02x" % tuple(rgb))
