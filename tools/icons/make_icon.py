#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program icon (a trail camera: body, lens and motion sensor).

Writes res/icons/velltarn.png (64 px, the window icon built into the program) and the icons the
installed program needs: the freedesktop hicolor sizes and the scalable SVG of the same drawing,
the Windows .ico and the macOS .icns, all under packaging/. Run by hand when the icon changes; the files are committed, so building
needs no image tool."""
import math
import pathlib
import struct
import zlib

SIZE = 64
HICOLOR_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
WINDOWS_SIZES = (16, 24, 32, 48, 64, 128, 256)
# Apple's icon types that hold a PNG of the given size.
MACOS_TYPES = ((16, b"icp4"), (32, b"icp5"), (64, b"icp6"), (128, b"ic07"), (256, b"ic08"))
# Samples per axis for each pixel of a scaled icon, so edges are smoothed instead of jagged.
SAMPLES = 8
APP_ID = "org.velltarn.Setup"

BODY = (62, 92, 54, 255)
BODY_EDGE = (34, 52, 30, 255)
LENS = (20, 24, 28, 255)
GLASS = (111, 153, 224, 255)
SENSOR = (236, 236, 220, 255)
CLEAR = (0, 0, 0, 0)


def colour_at(cx, cy):
    """The colour at a point of the drawing, in units of the 64 px icon."""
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


def pixel(x, y):
    return colour_at(x + 0.5, y + 0.5)


def smoothed_pixel(x, y, size):
    """Averages SAMPLES x SAMPLES points of the pixel, weighting colour by coverage so the
    transparent outside does not darken the edges."""
    scale = SIZE / size
    red = green = blue = alpha = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            r, g, b, a = colour_at((x + (sx + 0.5) / SAMPLES) * scale,
                                   (y + (sy + 0.5) / SAMPLES) * scale)
            red += r * a
            green += g * a
            blue += b * a
            alpha += a
    if alpha == 0:
        return CLEAR
    count = SAMPLES * SAMPLES
    return (round(red / alpha), round(green / alpha), round(blue / alpha), round(alpha / count))


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def smoothed_png(size):
    return png(size, size, [[smoothed_pixel(x, y, size) for x in range(size)]
                            for y in range(size)])


def hex_colour(colour):
    return "#%02x%02x%02x" % colour[:3]


def svg():
    """The drawing of colour_at as shapes: the body with its edge and rounded corners, the lens
    and the motion sensor, on the same 64-unit grid."""
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <rect x="8" y="4" width="48" height="56" rx="6" fill="{hex_colour(BODY_EDGE)}"/>
  <rect x="10" y="6" width="44" height="52" rx="4" fill="{hex_colour(BODY)}"/>
  <circle cx="32" cy="24" r="11" fill="{hex_colour(LENS)}"/>
  <circle cx="32" cy="24" r="6" fill="{hex_colour(GLASS)}"/>
  <circle cx="32" cy="46" r="7" fill="{hex_colour(SENSOR)}"/>
</svg>
"""


def ico(images):
    """A Windows icon holding one PNG per size (read by Windows Vista and later)."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory = b""
    for size, data in images:
        # A width or height of 256 is stored as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data),
                                 offset)
        offset += len(data)
    return header + directory + b"".join(data for _, data in images)


def icns(images):
    """A macOS icon: a list of typed entries, each holding a PNG."""
    body = b"".join(kind + struct.pack(">I", 8 + len(data)) + data for kind, data in images)
    return b"icns" + struct.pack(">I", 8 + len(body)) + body


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    (root / "res" / "icons" / "velltarn.png").write_bytes(png(SIZE, SIZE, rows))

    rendered = {size: smoothed_png(size) for size in sorted(set(HICOLOR_SIZES + WINDOWS_SIZES))}
    for size in HICOLOR_SIZES:
        folder = root / "packaging" / "icons" / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{APP_ID}.png").write_bytes(rendered[size])
    scalable = root / "packaging" / "icons" / "hicolor" / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / f"{APP_ID}.svg").write_text(svg())
    (root / "packaging" / "windows" / "velltarn.ico").write_bytes(
        ico([(size, rendered[size]) for size in WINDOWS_SIZES]))
    (root / "packaging" / "macos" / "velltarn.icns").write_bytes(
        icns([(kind, rendered[size]) for size, kind in MACOS_TYPES]))


if __name__ == "__main__":
    main()
