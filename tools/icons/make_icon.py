#!/usr/bin/env python3
"""Draws the program icon (a trail camera: body, lens and motion sensor) as res/icons/velltarn.png.

Run by hand when the icon changes; the PNG is committed."""
import math
import pathlib
import struct
import zlib

SIZE = 64
BODY = (62, 92, 54, 255)
BODY_EDGE = (34, 52, 30, 255)
LENS = (20, 24, 28, 255)
GLASS = (111, 153, 224, 255)
SENSOR = (236, 236, 220, 255)
CLEAR = (0, 0, 0, 0)


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    inside = 8 <= cx <= 56 and 4 <= cy <= 60
    corner = min(abs(cx - 8), abs(cx - 56)) < 6 and min(abs(cy - 4), abs(cy - 60)) < 6
    if corner:
        ox = 14 if cx < 32 else 50
        oy = 10 if cy < 32 else 54
        inside = math.hypot(cx - ox, cy - oy) <= 6
    if not inside:
        return CLEAR
    if min(cx - 8, 56 - cx, cy - 4, 60 - cy) < 2:
        return BODY_EDGE
    lens = math.hypot(cx - 32, cy - 24)
    if lens <= 6:
        return GLASS
    if lens <= 11:
        return LENS
    if math.hypot(cx - 32, cy - 46) <= 7:
        return SENSOR
    return BODY


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    target = pathlib.Path(__file__).resolve().parents[2] / "res" / "icons" / "velltarn.png"
    target.write_bytes(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
