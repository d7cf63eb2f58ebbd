#!/usr/bin/env python3
"""Draws the page's app icons, app/web/icon-192.png and app/web/icon-512.png:
the ghost the hero starts as, on the Flash logo's badge, over the page's blue.
The blue fills the square so that a phone may cut the icon to any shape. The
output is committed; run again only to change the icon."""

import os
import sys

import png_file
from hero_palette import HERO_COLOURS
from make_sprites import badge, ghost
from raster import Canvas, rect

PAGE_BLUE = "#2B8FD6"
SIZES = (192, 512)


class Inset:
    """Draws into the middle of a canvas: a phone's mask keeps the centre."""

    def __init__(self, canvas, scale):
        self.canvas, self.scale = canvas, scale

    def fill(self, shape, colour, alpha=1.0):
        s, o = self.scale, (1 - self.scale) / 2
        self.canvas.fill(type(shape)((o + shape.box[0] * s, o + shape.box[1] * s, o + shape.box[2] * s,
                                      o + shape.box[3] * s),
                                     lambda x, y: shape.contains((x - o) / s, (y - o) / s)), colour, alpha)


def icon(size):
    canvas = Canvas(size)
    canvas.fill(rect(0, 0, 1, 1), PAGE_BLUE)
    inner = Inset(canvas, 0.8)
    badge(inner, HERO_COLOURS["HeroFlash"])
    ghost(inner)
    return canvas


def main(folder):
    for size in SIZES:
        png_file.write(os.path.join(folder, "icon-%d.png" % size), size, size, list(icon(size).rows()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "app", "web"))
