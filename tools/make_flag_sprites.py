#!/usr/bin/env python3
"""Writes the language flags under content/Sprites/I18n: small PNGs, the
union flag for English and three stripes for the others. The output is
committed; run again only to change them."""

import os
import sys

import png_file

WIDTH, HEIGHT = 96, 64

BLUE, WHITE, RED = (1, 33, 105), (255, 255, 255), (200, 16, 46)

# Three stripes per language: (colours, vertical stripes?).
STRIPES = {
    "FR": ([(0, 35, 149), (255, 255, 255), (237, 41, 57)], True),
    "ES": ([(170, 21, 27), (241, 191, 0), (170, 21, 27)], False),
    "DE": ([(0, 0, 0), (221, 0, 0), (255, 206, 0)], False),
}


def stripe_pixel(colours, vertical):
    def pixel(x, y):
        return colours[(x * 3 // WIDTH) if vertical else (y * 3 // HEIGHT)]

    return pixel


def union_pixel(x, y):
    """The union flag in a unit of a thirtieth of the height: a white-edged red
    cross over white diagonals, each carrying a thin red line offset clockwise."""
    unit = HEIGHT / 30.0
    px, py = x + 0.5 - WIDTH / 2, y + 0.5 - HEIGHT / 2
    if abs(px) <= 3 * unit or abs(py) <= 3 * unit:
        return RED
    if abs(px) <= 5 * unit or abs(py) <= 5 * unit:
        return WHITE
    # Distance from the two diagonals of the whole flag, in pixels.
    length = (WIDTH ** 2 + HEIGHT ** 2) ** 0.5
    along = [(px * HEIGHT - py * WIDTH) / length, (px * HEIGHT + py * WIDTH) / length]
    for d in along:
        if abs(d) <= 3 * unit:
            # The red line lies on the side of the diagonal that turns clockwise from the hoist.
            clockwise = d * (1 if px * py > 0 else -1) > 0
            return RED if clockwise and abs(d) <= 2 * unit else WHITE
    return BLUE


def rows(pixel):
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            row.extend(pixel(x, y))
        yield row


def main(root):
    flags = {"EN": union_pixel}
    flags.update({code: stripe_pixel(*look) for code, look in STRIPES.items()})
    for code, pixel in flags.items():
        png_file.write(os.path.join(root, "Sprites", "I18n", code + ".png"), WIDTH, HEIGHT, rows(pixel), 3)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
