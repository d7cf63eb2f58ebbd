#!/usr/bin/env python3
"""Writes the language flags under content/Sprites/I18n: small PNGs of three
stripes per language. The output is committed; run again only to change them."""

import os
import sys

import png_file

WIDTH, HEIGHT = 96, 64

# Three stripes per language: (colours, vertical stripes?).
FLAGS = {
    "EN": ([(1, 33, 105), (255, 255, 255), (200, 16, 46)], False),
    "FR": ([(0, 35, 149), (255, 255, 255), (237, 41, 57)], True),
    "ES": ([(170, 21, 27), (241, 191, 0), (170, 21, 27)], False),
    "DE": ([(0, 0, 0), (221, 0, 0), (255, 206, 0)], False),
}


def rows(colours, vertical):
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            band = (x * 3 // WIDTH) if vertical else (y * 3 // HEIGHT)
            row.extend(colours[band])
        yield row


def main(root):
    for code, (colours, vertical) in FLAGS.items():
        png_file.write(os.path.join(root, "Sprites", "I18n", code + ".png"), WIDTH, HEIGHT, rows(colours, vertical), 3)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
