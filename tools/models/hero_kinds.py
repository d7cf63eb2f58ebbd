"""The eight hero kinds dressed on the toy figure: each kind's colour (the
shared hero palette), proportions, and what each form adds: form 1 the
emblem, form 2 the prop, form 3 the full costume. Read at phone size by
silhouette first, so the props are big."""

import os
import sys

import shapes
from hero_bodies import INK, LARGE, MEDIUM, SMALL, WHITE, Build, darker, figure
from model import shade

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from hero_palette import HERO_COLOURS  # noqa: E402

GOLD, ICE, GLOW_BLUE, PURPLE = "#FFD60A", "#E6F7FF", "#9EF0FF", "#6E3FA3"

BOLT = [(-0.15, 1.0), (0.5, 1.0), (0.12, 0.2), (0.55, 0.2), (-0.4, -1.0), (-0.08, -0.05), (-0.5, -0.05)]
FIN = [(-0.9, -0.3), (1.0, -0.3), (0.6, 1.0), (-0.35, 0.1)]
DIAMOND = [(0, 1), (-0.7, 0), (0, -1), (0.7, 0)]
FLUKE = [(0, 0.4), (0.55, 0.05), (1.0, -0.5), (0.4, -0.25), (0, -0.05), (-0.4, -0.25), (-1.0, -0.5), (-0.55, 0.05)]


def _ccw(outline):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def emblem(model, outline, size, at, colour, joint="Chest", turn=(0, 0, 0), depth=0.06, material="Skin"):
    model.add(shapes.slab(_ccw(outline), depth / max(size[2], 1e-6)), size, at, colour, joint, turn, material)


def _front(anchors, lift=0.0, out=0.0):
    x, y, z = anchors["chest"]
    return (x, y + lift, z + out)


def chest_and_back(model, outline, size, anchors, colour, material="Skin"):
    """The kind's emblem on the chest and, larger, on the back, which is what the run camera sees."""
    emblem(model, outline, size, _front(anchors, 0.02, 0.02), colour, material=material)
    x, y, z = anchors["back"]
    emblem(model, outline, (size[0] * 1.3, size[1] * 1.3, size[2]), (x, y + 0.02, z - 0.02), colour, turn=(0, 180, 0),
           material=material)


def flash(form):
    red = HERO_COLOURS["HeroFlash"]
    model, a = figure(Build(form, red, darker(red)))
    chest_and_back(model, BOLT, (0.12, 0.17, 1), a, GOLD)
    for side in (1, -1):  # lightning wings on the mask
        emblem(model, BOLT, (0.09, 0.14, 1), (side * a["head_r"] * 0.98, a["head"] + 0.05, 0), GOLD, "Head",
               turn=(0, side * 90, side * -25), depth=0.05)
    if form >= 2:  # gold boots and speed streaks trailing from the back, one more in the last form
        model.pair(shapes.blob(roundness=0.7, **SMALL), (0.12, 0.08, 0.17), (0.15, 0.075, 0.05), GOLD, "Foot_L")
        for k, (x, y) in enumerate(((0.2, 1.1), (-0.2, 0.98), (0.0, 0.8))[:form]):
            model.add(shapes.blob(taper=0.15, **SMALL), (0.07, 0.42 - 0.06 * k, 0.05), (x, y, -0.55),
                      GOLD if k % 2 else "#FFF3B0", "Chest", turn=(-80, 0, 0), material="Glow")
    if form >= 3:  # a belt and gloves
        model.add(shapes.blob(roundness=0.4, **MEDIUM), (a["torso_w"] * 0.95, 0.04, a["torso_w"] * 0.76),
                  (0, 0.74, 0), GOLD, "Spine")
        model.pair(shapes.blob(**SMALL), (0.1, 0.1, 0.1), (0.39, 0.64, 0.01), GOLD, "Hand_L")
    return model


def hulk(form):
    green = HERO_COLOURS["HeroHulk"]
    fists = (1.9, 2.3, 2.6)[form - 1]
    model, a = figure(Build(form, green, PURPLE, skin=shade(green, 0.35), head=0.85, bulk=1.45, arms=1.55,
                            fists=fists, legs=1.3, face_plate=False))
    hr, hy = a["head_r"], a["head"]
    # angry brows and a dark hair tuft name the brute even in the first form
    for side in (1, -1):
        model.add(shapes.blob(roundness=0.5, **SMALL), (hr * 0.3, hr * 0.08, hr * 0.1),
                  (side * hr * 0.36, hy + hr * 0.32, hr * 0.88), INK, "Head", turn=(0, 0, side * 18))
    model.add(shapes.blob(taper=0.5, **MEDIUM), (hr * 0.85, hr * 0.35, hr * 0.8), (0, hy + hr * 0.7, -0.03),
              "#1E2B1E", "Head")
    if form >= 2:  # a broad back and shoulders
        model.add(shapes.blob(**MEDIUM), (a["torso_w"] * 1.05, 0.2, 0.2), (0, 1.04, -0.1), shade(green, -0.12),
                  "Chest")
        model.pair(shapes.blob(**SMALL), (0.15, 0.14, 0.15), (0.34, 1.1, 0), shade(green, -0.12), "UpperArm_L")
    if form >= 3:  # torn shorts and knuckle wraps
        model.add(shapes.blob(roundness=0.6, flare=0.4, **MEDIUM), (a["torso_w"] * 0.95, 0.16, a["torso_w"] * 0.75),
                  (0, 0.56, 0), PURPLE, "Hips")
        model.pair(shapes.ring(segments=12, sides=5, thickness=0.3), (0.2, 0.12, 0.2), (0.39, 0.7, 0.0), WHITE,
                   "Hand_L")
    return model


def iron_man(form):
    orange = HERO_COLOURS["HeroIronMan"]
    red = "#C0262D"
    model, a = figure(Build(form, orange, red, skin=GOLD, bulk=1.15, arms=1.15, legs=1.15))
    tw = a["torso_w"]
    # red plates over the orange armour, and the chest light
    model.add(shapes.blob(roundness=0.45, squareness=0.6, segments=10, rings=5), (tw * 0.95, 0.17, 0.1),
              (0, 1.0, tw * 0.62), red, "Chest")
    model.add(shapes.ring(segments=10, sides=4, thickness=0.3), (0.085, 0.085, 0.085), _front(a, 0.03, 0.0),
              shade(orange, -0.4), "Chest", turn=(90, 0, 0))
    model.add(shapes.blob(**SMALL), (0.06, 0.06, 0.035), _front(a, 0.03, 0.0), GLOW_BLUE, "Chest", material="Glow")
    model.pair(shapes.blob(roundness=0.5, **SMALL), (0.11, 0.11, 0.11), (0.38, 0.78, 0), red, "LowerArm_L")
    if form >= 2:  # jet boots with flames
        model.pair(shapes.blob(roundness=0.4, squareness=0.5, **SMALL), (0.13, 0.13, 0.15), (0.15, 0.14, 0.02),
                   red, "LowerLeg_L")
        model.pair(shapes.blob(taper=0.0, **SMALL), (0.1, 0.22, 0.1), (0.15, -0.14, 0.0), "#FFB000", "Foot_L",
                   turn=(180, 0, 0), material="Glow")
        model.pair(shapes.blob(**SMALL), (0.05, 0.05, 0.05), (0.39, 0.6, 0.06), GLOW_BLUE, "Hand_L", material="Glow")
    if form >= 3:  # helmet plates and shoulder pads
        hr, hy = a["head_r"], a["head"]
        model.add(shapes.blob(roundness=0.6, segments=10, rings=5), (hr * 1.04, hr * 0.55, hr * 0.96),
                  (0, hy + hr * 0.45, -0.01),
                  red, "Head")
        model.pair(shapes.blob(roundness=0.5, **SMALL), (0.16, 0.1, 0.16), (0.33, 1.13, 0), red, "UpperArm_L")
        model.add(shapes.blob(roundness=0.5, segments=8, rings=3), (tw * 0.9, 0.08, tw * 0.72), (0, 0.7, 0), red, "Hips")
    return model


def harley(form):
    pink = HERO_COLOURS["HeroHarley"]
    model, a = figure(Build(form, pink, "#2B2B3A", skin="#FFF4F0"))
    hr, hy = a["head_r"], a["head"]
    chest_and_back(model, DIAMOND, (0.08, 0.12, 1), a, "#2B2B3A")
    for side, colour in ((1, pink), (-1, "#2B2B3A")):  # pigtails, one of each colour, hanging out and down
        model.add(shapes.blob(taper=0.3, **SMALL), (0.09, 0.2, 0.09), (side * hr * 1.1, hy - hr * 0.1, -0.06),
                  colour, "Head", turn=(0, 0, side * -130))
    if form >= 2:  # the big mallet, carried on the shoulder
        model.add(shapes.blob(roundness=0.3, squareness=0.5, **SMALL), (0.045, 0.34, 0.045), (-0.42, 0.92, -0.05),
                  "#8B5A2B", "Weapon", turn=(-20, 0, 0))
        model.add(shapes.blob(roundness=0.3, **MEDIUM), (0.26, 0.18, 0.18), (-0.42, 1.26, -0.18), pink, "Weapon",
                  turn=(-20, 0, 90))
        for side in (1, -1):
            model.add(shapes.blob(roundness=0.3, **SMALL), (0.19, 0.05, 0.19),
                      (-0.42 + side * 0.27, 1.26, -0.18), WHITE, "Weapon", turn=(-20, 0, 90))
    if form >= 3:  # a jester collar and two-tone legs
        model.add(shapes.ring(segments=14, sides=5, thickness=0.35), (0.24, 0.08, 0.22), (0, 1.12, 0), WHITE, "Chest")
        model.add(shapes.blob(**SMALL), (0.12, 0.15, 0.12), (-0.15, 0.32, 0), "#2B2B3A", "UpperLeg_R")
        model.add(shapes.blob(**SMALL), (0.1, 0.1, 0.1), (0, hy + hr * 1.0, 0), pink, "Head")
    return model


def ice_girl(form):
    blue = HERO_COLOURS["HeroIceGirl"]
    model, a = figure(Build(form, blue, "#2E7FB8", skin="#FFEFE6"))
    hr, hy = a["head_r"], a["head"]
    for angle in (0, 60, 120):  # a snowflake on the chest and the back
        for place, scale in ((_front(a, 0.03, 0.02), 1.0), ((0, 1.0, -a["torso_w"] * 0.78), 1.4)):
            model.add(shapes.blob(roundness=0.5, segments=6, rings=2), (0.025 * scale, 0.11 * scale, 0.025), place,
                      WHITE, "Chest", turn=(0, 0, angle))
    model.add(shapes.blob(taper=0.7, **MEDIUM), (hr * 1.05, hr * 0.6, hr * 0.95), (0, hy + hr * 0.35, -0.06),
              "#F4FBFF", "Head")  # white hair
    if form >= 2:  # the ice crown on a blue band, so it stands off the white hair
        model.add(shapes.ring(segments=14, sides=4, thickness=0.25), (hr * 0.78, 0.05, hr * 0.74),
                  (0, hy + hr * 0.8, 0.0), "#2E7FB8", "Head", turn=(-10, 0, 0))
        for k, x in enumerate((-0.6, -0.3, 0, 0.3, 0.6)):
            tall = 0.2 if k == 2 else 0.14 if k in (1, 3) else 0.1
            model.add(shapes.blob(taper=0.0, **SMALL), (0.06, tall * 1.3, 0.05),
                      (x * hr, hy + hr * 0.85 + tall * 0.9, hr * 0.15), ICE, "Head", turn=(-10, 0, -x * 25),
                      material="Glass", alpha=0.9)
    if form >= 3:  # a cape and an ice skirt
        model.add(shapes.blob(roundness=0.4, bend=0.25, **MEDIUM), (0.3, 0.42, 0.04), (0, 0.72, -0.26), "#2E7FB8",
                  "Cape", turn=(180, 0, 0))
        model.add(shapes.blob(taper=2.0, roundness=0.6, **MEDIUM), (0.22, 0.12, 0.2), (0, 0.62, 0), ICE, "Hips",
                  material="Glass", alpha=0.85)
    return model


def shark_man(form):
    blue = HERO_COLOURS["HeroSharkMan"]
    model, a = figure(Build(form, blue, "#003E8A", skin=WHITE, bulk=1.2, arms=1.2, face_plate=False))
    hr, hy = a["head_r"], a["head"]
    model.add(shapes.blob(**MEDIUM), (a["torso_w"] * 0.7, 0.19, 0.1), _front(a, -0.04, -0.06), WHITE, "Chest")
    fin = (0.3, 0.38, 0.46)[form - 1]  # a thick rounded wedge, so it reads from behind as well as from the side
    model.add(shapes.blob(taper=0.0, bend=-0.9, flare=0.3, **MEDIUM), (0.11, fin, fin * 0.55),
              (0, 1.1 + fin * 0.55, -a["torso_w"] * 0.8), shade(blue, -0.25), "Chest")
    # a wide grin of teeth
    model.add(shapes.blob(roundness=0.5, **SMALL), (hr * 0.5, hr * 0.1, 0.05), (0, hy - hr * 0.45, hr * 0.82), WHITE,
              "Head")
    if form >= 2:  # the tail, its flukes lying flat so the run camera behind sees them wide
        model.add(shapes.blob(taper=0.45, **SMALL), (0.12, 0.26, 0.11), (0, 0.47, -0.4), blue, "Tail1",
                  turn=(-65, 0, 0))
        emblem(model, FLUKE, (0.3, 0.26, 1), (0, 0.4, -0.68), shade(blue, -0.2), "Tail2", turn=(-80, 0, 0),
               depth=0.06)
    if form >= 3:  # arm fins and a bigger jaw
        for side in (1, -1):
            emblem(model, FIN, (0.12, 0.1, 1), (side * 0.44, 0.84, -0.04), shade(blue, -0.2),
                   "LowerArm_L" if side > 0 else "LowerArm_R", turn=(0, 90, side * 30))
        model.add(shapes.blob(roundness=0.7, **MEDIUM), (hr * 0.8, hr * 0.35, hr * 0.6), (0, hy - hr * 0.55, hr * 0.35),
                  blue, "Head")
    return model


def silver_surfer(form):
    silver = HERO_COLOURS["HeroSilverSurfer"]
    model, a = figure(Build(form, silver, "#6F6F80", face_plate=False))
    board_len = (0.62, 0.7, 0.78)[form - 1]
    model.add(shapes.blob(roundness=0.35, **LARGE), (0.42, 0.085, board_len), (0, 0.055, 0.03), "#EDEDF5", "Board")
    model.add(shapes.blob(roundness=0.35, **SMALL), (0.11, 0.088, board_len * 0.85), (0, 0.06, 0.03), "#3AA0FF",
              "Board", material="Glow" if form >= 2 else "Skin")
    chest_and_back(model, DIAMOND, (0.06, 0.09, 1), a, "#E8E8F0", material="Glow")
    if form >= 2:  # chrome shoulders and a head fin
        model.pair(shapes.blob(**SMALL), (0.14, 0.12, 0.14), (0.33, 1.1, 0), "#E0E0EA", "UpperArm_L")
        model.add(shapes.blob(taper=0.3, **SMALL), (0.04, a["head_r"] * 0.5, a["head_r"] * 0.8),
                  (0, a["head"] + a["head_r"] * 0.75, -0.02), "#E0E0EA", "Head")
    if form >= 3:  # a glowing trail off the board's tail and chrome gloves and boots
        model.add(shapes.blob(taper=0.1, **SMALL), (0.2, 0.45, 0.03), (0, 0.05, -board_len - 0.35), "#BFE6FF",
                  "Board", turn=(-90, 0, 0), material="Glow")
        model.pair(shapes.blob(**SMALL), (0.1, 0.1, 0.1), (0.39, 0.64, 0.01), "#E0E0EA", "Hand_L")
        model.pair(shapes.blob(roundness=0.7, **SMALL), (0.12, 0.08, 0.17), (0.15, 0.075, 0.05), "#E0E0EA", "Foot_L")
    return model


def ghost_hero(form):
    lilac = HERO_COLOURS["HeroGhost"]
    model, a = figure(Build(form, shade(lilac, 0.25), lilac, face_plate=False, legless=True, material="Glass",
                            alpha=0.7))
    hr, hy = a["head_r"], a["head"]
    model.add(shapes.blob(**SMALL), (hr * 0.3, hr * 0.2, 0.05), (0, hy - hr * 0.5, hr * 0.85), INK, "Head")
    if form >= 2:  # a lantern in the hand
        model.add(shapes.blob(roundness=0.6, **SMALL), (0.1, 0.13, 0.1), (-0.39, 0.46, 0.05), "#FFE27A", "Hand_R",
                  material="Glow")
        model.add(shapes.ring(segments=10, sides=4, thickness=0.3), (0.06, 0.06, 0.06), (-0.39, 0.6, 0.05), INK,
                  "Hand_R", turn=(90, 0, 0))
    if form >= 3:  # a hood and wisps
        model.add(shapes.blob(taper=0.2, **MEDIUM), (hr * 1.1, hr * 0.9, hr * 1.05), (0, hy + hr * 0.35, -0.05),
                  lilac, "Head", material="Glass", alpha=0.8)
        model.pair(shapes.blob(taper=0.0, **SMALL), (0.06, 0.2, 0.05), (0.2, 0.5, -0.2), WHITE, "Tail1",
                   turn=(-50, 0, 20), material="Glow")
    return model


KINDS = {
    "HeroGhost": ghost_hero,
    "HeroFlash": flash,
    "HeroHulk": hulk,
    "HeroIronMan": iron_man,
    "HeroHarley": harley,
    "HeroIceGirl": ice_girl,
    "HeroSharkMan": shark_man,
    "HeroSilverSurfer": silver_surfer,
}
