#!/usr/bin/env python3
"""Draws the game's pictures into one atlas texture, content/Sprites/Atlas.png,
and writes a sprite asset for every cell: the eight hero logos
(Track/Sprites/Hero*), the twenty boss portraits (Sprites/Bosses/Boss1..20)
and their silhouettes for the bosses not beaten yet (Sprites/Bosses/Shadow1..20),
and the icons of the menus, boosters and settings (Sprites/Icons/*).
All art is drawn here from simple shapes. The output is committed; run again
only to change the pictures."""

import colorsys
import json
import math
import os
import sys

import png_file
from hero_palette import HERO_COLOURS
from raster import (Canvas, capsule, circle, ellipse, mix, outline, polygon, rect, regular_polygon,
                    ring, rotated_rect, rounded_rect)

CELL = 128
COLUMNS = 8
INK = "#1B1B2A"
WHITE = "#FFFFFF"
ATLAS = "Sprites/Atlas"

# ---------------------------------------------------------------- hero logos


def badge(c, colour):
    """A round badge with a dark rim and a light crescent at the top."""
    c.fill(circle(0.5, 0.5, 0.47), INK)
    c.fill(circle(0.5, 0.5, 0.43), mix(colour, WHITE, 0.35))
    c.fill(circle(0.5, 0.53, 0.42), colour)


def ghost(c):
    body = circle(0.5, 0.44, 0.2) | rect(0.3, 0.44, 0.7, 0.7)
    for x in (0.35, 0.5, 0.65):
        body = body | circle(x, 0.7, 0.05)
    c.fill(body, WHITE)
    for x in (0.43, 0.57):
        c.fill(ellipse(x, 0.45, 0.035, 0.055), INK)


def bolt(c):
    points = [(0.58, 0.14), (0.3, 0.54), (0.47, 0.54), (0.4, 0.86), (0.7, 0.42), (0.53, 0.42), (0.63, 0.14)]
    c.fill(outline(points, 0.05), INK)
    c.fill(polygon(points), "#FFD60A")


def fist(c):
    skin, line = "#B8F5A0", "#1E6B30"
    palm = rounded_rect(0.3, 0.36, 0.7, 0.72, 0.08)
    knuckles = [circle(x, 0.37, 0.065) for x in (0.36, 0.46, 0.56, 0.66)]
    shape = palm
    for k in knuckles:
        shape = shape | k
    c.fill(rounded_rect(0.27, 0.28, 0.73, 0.75, 0.1), line)
    c.fill(shape, skin)
    for x in (0.41, 0.51, 0.61):
        c.fill(capsule(x, 0.33, x, 0.5, 0.025), line)
    c.fill(rounded_rect(0.3, 0.52, 0.58, 0.63, 0.05), line)
    c.fill(rounded_rect(0.32, 0.535, 0.56, 0.615, 0.04), skin)


def rocket(c):
    c.fill(polygon([(0.44, 0.7), (0.5, 0.9), (0.56, 0.7)]), "#FFD60A")
    for side in (-1, 1):
        c.fill(polygon([(0.5 + side * 0.1, 0.55), (0.5 + side * 0.22, 0.74), (0.5 + side * 0.1, 0.7)]), "#B3261E")
    c.fill(ellipse(0.5, 0.46, 0.14, 0.3), INK)
    c.fill(ellipse(0.5, 0.46, 0.115, 0.275), "#F2F2F7")
    c.fill(circle(0.5, 0.4, 0.065), INK)
    c.fill(circle(0.5, 0.4, 0.045), "#5AC8FA")


def mallet(c):
    c.fill(capsule(0.33, 0.77, 0.58, 0.44, 0.09), INK)
    c.fill(capsule(0.33, 0.77, 0.58, 0.44, 0.055), "#7A4A2A")
    c.fill(rotated_rect(0.6, 0.38, 0.42, 0.22, -35), INK)
    c.fill(rotated_rect(0.6, 0.38, 0.37, 0.17, -35), WHITE)
    for offset in (-0.11, 0.11):
        cx, cy = 0.6 + offset * math.cos(math.radians(-35)), 0.38 + offset * math.sin(math.radians(-35))
        c.fill(rotated_rect(cx, cy, 0.05, 0.17, -35), "#C2185B")


def snowflake(c):
    for colour, width in ((INK, 0.085), (WHITE, 0.05)):
        for degrees in (90, 30, 150):
            dx, dy = 0.3 * math.cos(math.radians(degrees)), 0.3 * math.sin(math.radians(degrees))
            c.fill(capsule(0.5 - dx, 0.5 - dy, 0.5 + dx, 0.5 + dy, width), colour)
        for k in range(6):
            a = math.radians(60 * k)
            bx, by = 0.5 + 0.19 * math.cos(a), 0.5 + 0.19 * math.sin(a)
            for turn in (-40, 40):
                t = a + math.radians(turn)
                c.fill(capsule(bx, by, bx + 0.09 * math.cos(t), by + 0.09 * math.sin(t), width * 0.8), colour)


def fin(c):
    sea = rect(0.1, 0.62, 0.9, 0.9) & circle(0.5, 0.5, 0.42)
    c.fill(sea, "#9AD0FF")
    for x in (0.25, 0.42, 0.59, 0.76):
        c.fill(circle(x, 0.63, 0.07) & circle(0.5, 0.5, 0.42), "#9AD0FF")
    points = [(0.34, 0.64), (0.6, 0.2), (0.56, 0.42), (0.68, 0.64)]
    c.fill(outline(points, 0.05), INK)
    c.fill(polygon(points), "#C8D2E0")


def surfboard(c):
    for y, length in ((0.3, 0.22), (0.38, 0.3), (0.46, 0.18)):
        c.fill(capsule(0.2, y, 0.2 + length, y, 0.035), WHITE)
    c.fill(ellipse(0.55, 0.6, 0.36, 0.11, -25), INK)
    c.fill(ellipse(0.55, 0.6, 0.33, 0.085, -25), "#5E5E6E")
    c.fill(ellipse(0.55, 0.6, 0.3, 0.022, -25), WHITE)


HERO_EMBLEMS = {
    "HeroGhost": ghost, "HeroFlash": bolt, "HeroHulk": fist, "HeroIronMan": rocket,
    "HeroHarley": mallet, "HeroIceGirl": snowflake, "HeroSharkMan": fin, "HeroSilverSurfer": surfboard,
}


def hero_logo(kind):
    def draw(c):
        badge(c, HERO_COLOURS[kind])
        HERO_EMBLEMS[kind](c)

    return draw


# ---------------------------------------------------------------- numbers
# Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def digit(c, ch, x, y, w, h, colour):
    """Digit `ch` in the box with top-left (x, y), `w` wide and `h` high."""
    stroke = w * 0.28
    left, right, top, middle, bottom = x, x + w, y, y + h / 2, y + h
    lines = {
        "a": (left, top, right, top), "b": (right, top, right, middle), "c": (right, middle, right, bottom),
        "d": (left, bottom, right, bottom), "e": (left, middle, left, bottom), "f": (left, top, left, middle),
        "g": (left, middle, right, middle),
    }
    for segment in SEGMENTS[ch]:
        c.fill(capsule(*lines[segment], stroke), colour)


def number(c, text, cx, cy, height, colour):
    w = height * 0.5
    gap = w * 0.6
    total = len(text) * w + (len(text) - 1) * gap
    for k, ch in enumerate(text):
        digit(c, ch, cx - total / 2 + k * (w + gap), cy - height / 2, w, height, colour)


# ---------------------------------------------------------------- boss portraits
BOSS_COUNT = 20


def boss_colour(index):
    """Colours spread around the wheel by the golden ratio, so neighbours differ."""
    r, g, b = colorsys.hsv_to_rgb((0.02 + index * 0.618034) % 1, 0.62, 0.92)
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def boss_head(index):
    kind = index % 5
    if kind == 0:
        return circle(0.5, 0.5, 0.3)
    if kind == 1:
        return rounded_rect(0.22, 0.24, 0.78, 0.78, 0.1)
    if kind == 2:
        return regular_polygon(0.5, 0.52, 0.32, 6, 30)
    if kind == 3:
        return polygon([(0.32, 0.22), (0.68, 0.22), (0.82, 0.8), (0.18, 0.8)])
    return ellipse(0.5, 0.52, 0.36, 0.26)


def boss_crown(c, index, colour, shadow=None):
    """What grows on the head: nothing, horns, an antenna or spikes; all in
    `shadow` when given (a silhouette)."""
    kind = (index // 5) % 4
    dark = shadow or mix(colour, INK, 0.45)
    if kind == 1:
        for side in (-1, 1):
            c.fill(polygon([(0.5 + side * 0.12, 0.3), (0.5 + side * 0.3, 0.08), (0.5 + side * 0.24, 0.34)]),
                   shadow or "#F2E6C8")
    elif kind == 2:
        c.fill(capsule(0.5, 0.3, 0.5, 0.1, 0.035), dark)
        c.fill(circle(0.5, 0.1, 0.05), shadow or "#FF3B30")
    elif kind == 3:
        for x in (0.34, 0.5, 0.66):
            c.fill(polygon([(x - 0.07, 0.3), (x, 0.08), (x + 0.07, 0.3)]), dark)


def boss_eyes(c, index):
    kind = index % 4
    if kind == 0:
        for x in (0.4, 0.6):
            c.fill(circle(x, 0.45, 0.07), WHITE)
            c.fill(circle(x + 0.015, 0.46, 0.035), INK)
    elif kind == 1:
        c.fill(circle(0.5, 0.44, 0.11), WHITE)
        c.fill(circle(0.5, 0.45, 0.055), INK)
        c.fill(circle(0.47, 0.42, 0.015), WHITE)
    elif kind == 2:
        for side in (-1, 1):
            x = 0.5 + side * 0.1
            c.fill(circle(x, 0.47, 0.06), "#FFE066")
            c.fill(circle(x, 0.48, 0.028), INK)
            c.fill(capsule(x - side * 0.09, 0.36, x + side * 0.04, 0.41, 0.04), INK)
    else:
        for x, y in ((0.38, 0.47), (0.5, 0.4), (0.62, 0.47)):
            c.fill(circle(x, y, 0.05), WHITE)
            c.fill(circle(x, y + 0.008, 0.024), INK)


def boss_mouth(c, index):
    kind = index % 3
    if kind == 0:
        c.fill(rounded_rect(0.36, 0.6, 0.64, 0.7, 0.03), INK)
        teeth = [(0.38 + 0.04 * k, 0.6 + (0.05 if k % 2 else 0)) for k in range(7)]
        c.fill(polygon(teeth + [(0.62, 0.6)]), WHITE)
    elif kind == 1:
        c.fill(capsule(0.38, 0.64, 0.62, 0.64, 0.04), INK)
    else:
        c.fill(ellipse(0.5, 0.65, 0.07, 0.05), INK)
        c.fill(ellipse(0.5, 0.67, 0.04, 0.02), "#E0457B")


def portrait_frame(c, face):
    c.fill(rounded_rect(0.02, 0.02, 0.98, 0.98, 0.14), INK)
    c.fill(rounded_rect(0.06, 0.06, 0.94, 0.94, 0.11), face)


def portrait_number(c, index):
    c.fill(circle(0.8, 0.8, 0.16), INK)
    c.fill(circle(0.8, 0.8, 0.13), WHITE)
    number(c, str(index + 1), 0.8, 0.8, 0.12, INK)


def boss_portrait(index):
    """Boss `index` (0 for the first): a framed face with its number."""
    colour = boss_colour(index)

    def draw(c):
        portrait_frame(c, mix(colour, INK, 0.7))
        boss_crown(c, index, colour)
        head = boss_head(index)
        c.fill(head, colour)
        c.fill(head & rect(0, 0.62, 1, 1), mix(colour, INK, 0.2))
        boss_eyes(c, index)
        boss_mouth(c, index)
        portrait_number(c, index)

    return draw


SHADOW = "#07070C"


def boss_silhouette(index):
    """Boss `index` not yet beaten: its outline in shadow on a grey face."""
    def draw(c):
        portrait_frame(c, "#4A4A5C")
        boss_crown(c, index, SHADOW, SHADOW)
        c.fill(boss_head(index), SHADOW)
        portrait_number(c, index)

    return draw


# ---------------------------------------------------------------- icons
def gem_shape(c, cx, cy, scale, colour):
    def at(points):
        return [(cx + x * scale, cy + y * scale) for x, y in points]

    crown = at([(-0.3, -0.1), (-0.18, -0.26), (0.18, -0.26), (0.3, -0.1)])
    whole = at([(-0.3, -0.1), (-0.18, -0.26), (0.18, -0.26), (0.3, -0.1), (0, 0.3)])
    c.fill(outline(whole, 0.045 * scale), INK)
    c.fill(polygon(whole), colour)
    c.fill(polygon(crown), mix(colour, WHITE, 0.45))
    c.fill(polygon(at([(-0.08, -0.1), (0.08, -0.1), (0, 0.3)])), mix(colour, WHITE, 0.25))


def icon_gem(c):
    gem_shape(c, 0.5, 0.52, 1.3, "#5AC8FA")


def icon_magnet(c):
    red = "#FF3B30"
    u = (ring(0.5, 0.52, 0.27, 0.12) & rect(0, 0.52, 1, 1)) | rect(0.23, 0.24, 0.38, 0.52) | rect(0.62, 0.24, 0.77, 0.52)
    c.fill(circle(0.5, 0.52, 0.3) & rect(0, 0.52, 1, 1), INK)
    c.fill(rect(0.2, 0.21, 0.41, 0.52), INK)
    c.fill(rect(0.59, 0.21, 0.8, 0.52), INK)
    c.erase(circle(0.5, 0.52, 0.09) & rect(0, 0.52, 1, 1))
    c.erase(rect(0.44, 0.21, 0.56, 0.52))
    c.fill(u, red)
    c.fill(rect(0.23, 0.24, 0.38, 0.34), "#E5E5EA")
    c.fill(rect(0.62, 0.24, 0.77, 0.34), "#E5E5EA")


def icon_evolution(c):
    green = "#34C759"
    for top, colour in ((0.18, INK), (0.22, green)):
        grow = 0.0 if colour == green else 0.04
        c.fill(polygon([(0.5, top), (0.8 + grow, 0.52 + grow / 2), (0.62 + grow, 0.52 + grow / 2),
                        (0.62 + grow, 0.84 + grow), (0.38 - grow, 0.84 + grow), (0.38 - grow, 0.52 + grow / 2),
                        (0.2 - grow, 0.52 + grow / 2)]), colour)
    c.fill(rect(0.44, 0.56, 0.56, 0.8), mix(green, WHITE, 0.4))


def icon_fast_tap(c):
    orange = "#FF9500"
    c.fill(ring(0.5, 0.5, 0.44, 0.38), orange, 0.55)
    c.fill(ring(0.5, 0.5, 0.32, 0.26), orange, 0.8)
    c.fill(circle(0.5, 0.5, 0.2), INK)
    c.fill(circle(0.5, 0.5, 0.16), orange)
    c.fill(circle(0.46, 0.46, 0.05), mix(orange, WHITE, 0.6))


def icon_double_gems(c):
    gem_shape(c, 0.36, 0.56, 0.95, "#AF52DE")
    gem_shape(c, 0.64, 0.44, 0.95, "#D08CF0")


def icon_no_obstacles(c):
    cyan = "#5AC8FA"
    shield = [(0.5, 0.12), (0.82, 0.24), (0.76, 0.6), (0.5, 0.88), (0.24, 0.6), (0.18, 0.24)]
    c.fill(outline(shield, 0.06), INK)
    c.fill(polygon(shield), cyan)
    c.fill(capsule(0.36, 0.5, 0.47, 0.62, 0.08), WHITE)
    c.fill(capsule(0.47, 0.62, 0.66, 0.36, 0.08), WHITE)


def icon_lock(c):
    c.fill(ring(0.5, 0.4, 0.22, 0.12) & rect(0, 0, 1, 0.5), INK)
    c.fill(ring(0.5, 0.4, 0.19, 0.15) & rect(0, 0, 1, 0.5), "#C7C7CC")
    c.fill(rect(0.28, 0.4, 0.32, 0.5) | rect(0.68, 0.4, 0.72, 0.5), INK)
    c.fill(rounded_rect(0.22, 0.46, 0.78, 0.86, 0.07), INK)
    c.fill(rounded_rect(0.25, 0.49, 0.75, 0.83, 0.05), "#FFCC00")
    c.fill(circle(0.5, 0.62, 0.05), INK)
    c.fill(capsule(0.5, 0.62, 0.5, 0.74, 0.04), INK)


def settings_tile(c):
    """A white tile the settings panel tints on or off; the glyph stays dark."""
    c.fill(rounded_rect(0.04, 0.04, 0.96, 0.96, 0.16), WHITE)


def icon_sound(c):
    settings_tile(c)
    c.fill(polygon([(0.22, 0.4), (0.36, 0.4), (0.54, 0.24), (0.54, 0.76), (0.36, 0.6), (0.22, 0.6)]), INK)
    for outer in (0.22, 0.34):
        c.fill(ring(0.54, 0.5, outer, outer - 0.05) & rect(0.6, 0, 1, 1), INK)


def icon_music(c):
    settings_tile(c)
    c.fill(ellipse(0.34, 0.7, 0.1, 0.075, -20), INK)
    c.fill(ellipse(0.66, 0.62, 0.1, 0.075, -20), INK)
    c.fill(rect(0.405, 0.28, 0.45, 0.7), INK)
    c.fill(rect(0.725, 0.2, 0.77, 0.62), INK)
    c.fill(polygon([(0.405, 0.28), (0.77, 0.2), (0.77, 0.3), (0.405, 0.38)]), INK)


def icon_vibration(c):
    settings_tile(c)
    c.fill(rounded_rect(0.38, 0.22, 0.62, 0.78, 0.05), INK)
    c.fill(rect(0.41, 0.28, 0.59, 0.68), WHITE)
    for side in (-1, 1):
        for k, x in enumerate((0.3, 0.2)):
            xs = 0.5 + side * (0.5 - x)
            c.fill(capsule(xs, 0.36 + 0.04 * k, xs - side * 0.03, 0.5, 0.035), INK)
            c.fill(capsule(xs - side * 0.03, 0.5, xs, 0.64 - 0.04 * k, 0.035), INK)


def icon_off(c):
    """The slash laid over a settings tile whose setting is off."""
    c.fill(capsule(0.16, 0.16, 0.84, 0.84, 0.2), WHITE)
    c.fill(capsule(0.18, 0.18, 0.82, 0.82, 0.13), "#FF3B30")


def bubble(c):
    """The end-of-level bubble, white so that the hero's colour tints it: a
    round body, a lighter rim and a glint at the top left."""
    c.fill(circle(0.5, 0.5, 0.49), mix(WHITE, INK, 0.3))
    c.fill(circle(0.5, 0.5, 0.46), mix(WHITE, INK, 0.12))
    c.fill(ellipse(0.32, 0.3, 0.1, 0.05, -40), WHITE, 0.9)


def panel(c):
    """A white round-cornered plate, tinted by whoever shows it (a slot's glow)."""
    c.fill(rounded_rect(0.02, 0.02, 0.98, 0.98, 0.14), WHITE)


def slot_layout(colour):
    """A slot frame: a coloured rim around a dark face."""
    def draw(c):
        c.fill(rounded_rect(0.02, 0.02, 0.98, 0.98, 0.12), colour)
        c.fill(rounded_rect(0.08, 0.08, 0.92, 0.92, 0.08), mix(colour, INK, 0.75))

    return draw


ICONS = {
    "Gem": icon_gem, "Magnet": icon_magnet, "Evolution": icon_evolution, "FastTap": icon_fast_tap,
    "DoubleGems": icon_double_gems, "NoObstacles": icon_no_obstacles, "Lock": icon_lock,
    "Sound": icon_sound, "Music": icon_music, "Vibration": icon_vibration,
    "LayoutGreen": slot_layout("#34C759"), "LayoutRed": slot_layout("#FF3B30"),
    "LayoutGrey": slot_layout("#8E8E9E"), "Panel": panel, "Off": icon_off, "Bubble": bubble,
}


# ---------------------------------------------------------------- atlas
def pictures():
    """(sprite resource path, drawing) for every cell, in atlas order."""
    cells = [("Track/Sprites/" + kind, hero_logo(kind)) for kind in HERO_COLOURS]
    cells += [("Sprites/Bosses/Boss%d" % (i + 1), boss_portrait(i)) for i in range(BOSS_COUNT)]
    cells += [("Sprites/Bosses/Shadow%d" % (i + 1), boss_silhouette(i)) for i in range(BOSS_COUNT)]
    cells += [("Sprites/Icons/" + name, draw) for name, draw in ICONS.items()]
    return cells


def main(root):
    cells = pictures()
    rows_of_cells = (len(cells) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows_of_cells * CELL
    atlas = [bytearray(width * 4) for _ in range(height)]
    for index, (path, draw) in enumerate(cells):
        column, row = index % COLUMNS, index // COLUMNS
        canvas = Canvas(CELL)
        draw(canvas)
        for y, pixels in enumerate(canvas.rows()):
            atlas[row * CELL + y][column * CELL * 4:(column + 1) * CELL * 4] = pixels
        # Sprite areas count from the texture's lower-left corner.
        sprite = {"type": "Sprite", "texture": ATLAS, "position": [column * CELL, height - (row + 1) * CELL],
                  "size": [CELL, CELL], "pivot": [0.5, 0.5]}
        target = os.path.join(root, *path.split("/")) + ".json"
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as f:
            f.write(json.dumps(sprite) + "\n")
    png_file.write(os.path.join(root, *ATLAS.split("/")) + ".png", width, height, atlas)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
