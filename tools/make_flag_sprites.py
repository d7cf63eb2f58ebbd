#!/usr/bin/env python3
"""Writes the language flags under content/Sprites/I18n: small PNGs of three
stripes per language. The output is committed; run again only to change them."""

import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 96, 64

# Three stripes per language: (colours, vertical stripes?).
FLAGS = {
    "EN": ([(1, 33, 105), (255, 255, 255), (200, 16, 46)], False),
    "FR": ([(0, 35, 149), (255, 255, 255), (237, 41, 57)], True),
    "ES": ([(170, 21, 27), (241, 191, 0), (170, 21, 27)], False),
    "DE": ([(0, 0, 0), (221, 0, 0), (255, 206, 0)], False),
}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(colours, vertical):
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        for x in range(WIDTH):
            band = (x * 3 // WIDTH) if vertical else (y * 3 // HEIGHT)
            rows.extend(colours[band])
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b"")


def main(root):
    folder = os.path.join(root, "Sprites", "I18n")
    os.makedirs(folder, exist_ok=True)
    for code, (colours, vertical) in FLAGS.items():
        with open(os.path.join(folder, code + ".png"), "wb") as f:
            f.write(png(colours, vertical))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
