"""The twenty bosses, each the 3D double of its portrait (tools/make_sprites.py
draws those): the portrait's colour, its head shape picks the base body
(round: slime, square: robot, hexagon: golem, trapezoid: brute, oval: beast),
and the portrait's crown (none, horns, antenna, spikes), eyes (two, one, two
angry, three) and mouth (teeth, a line, an open mouth) go on the body. The
first boss is 1.6 units high, the last 3.2, as their content says."""

import os
import sys

import shapes
from model import Model
import skeletons

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_sprites import INK, WHITE, boss_colour  # noqa: E402
from raster import mix  # noqa: E402

BOSS_COUNT = 20
HORN, YELLOW, TONGUE, RED = "#F2E6C8", "#FFE066", "#E0457B", "#FF3B30"
BODIES = ("slime", "robot", "golem", "brute", "beast")

ROUND = dict(segments=14, rings=8)
PART = dict(segments=10, rings=5)
BIT = dict(segments=8, rings=3)


def height(index):
    return 1.6 + 1.6 * index / (BOSS_COUNT - 1)


class _Boss:
    """One boss under construction: its model, size and colours, and where its face is."""

    def __init__(self, index):
        self.index, self.h = index, height(index)
        self.skin = boss_colour(index)
        self.dark = mix(self.skin, INK, 0.3)
        self.model = Model(skeletons.names(skeletons.boss(self.h)))

    def part(self, shape, size, at, colour, joint, turn=(0, 0, 0), pair=False):
        h = self.h
        add = self.model.pair if pair else self.model.add
        add(shape, [v * h for v in size], [v * h for v in at], colour, joint, turn)


def _slime(b):
    b.part(shapes.blob(flare=0.35, **ROUND), (0.46, 0.42, 0.42), (0, 0.42, 0), b.skin, "Spine")
    b.part(shapes.blob(**PART), (0.3, 0.16, 0.3), (0, 0.14, 0.1), b.dark, "Hips")
    b.part(shapes.blob(taper=0.4, **PART), (0.13, 0.2, 0.13), (0.46, 0.36, 0.05), b.skin, "UpperArm_L",
           turn=(0, 0, 60), pair=True)
    return (0, 0.52, 0.43), 0.46


def _robot(b):
    box = dict(roundness=0.35, squareness=0.35)
    b.part(shapes.blob(**box, **PART), (0.34, 0.2, 0.26), (0, 0.4, 0), b.dark, "Chest")
    b.part(shapes.blob(**box, **ROUND), (0.34, 0.22, 0.3), (0, 0.78, 0), b.skin, "Head")
    b.part(shapes.blob(**box, **BIT), (0.09, 0.14, 0.09), (0.43, 0.5, 0), b.skin, "UpperArm_L", pair=True)
    b.part(shapes.blob(**box, **BIT), (0.12, 0.1, 0.12), (0.5, 0.3, 0.02), b.dark, "Hand_L", pair=True)
    b.part(shapes.blob(**box, **BIT), (0.1, 0.13, 0.12), (0.17, 0.12, 0), b.dark, "LowerLeg_L", pair=True)
    b.part(shapes.ring(segments=12, sides=4, thickness=0.3), (0.34, 0.06, 0.28), (0, 0.58, 0), INK, "Chest")
    return (0, 0.8, 0.3), 0.34


def _golem(b):
    rock = dict(segments=6, rings=3)
    b.part(shapes.blob(**rock), (0.44, 0.36, 0.38), (0, 0.66, 0), b.skin, "Chest", turn=(0, 30, 0))
    b.part(shapes.blob(**rock), (0.32, 0.2, 0.28), (0, 0.3, 0), b.dark, "Hips", turn=(0, 0, 0))
    b.part(shapes.blob(**rock), (0.15, 0.18, 0.15), (0.52, 0.52, 0), b.dark, "UpperArm_L", pair=True)
    b.part(shapes.blob(**rock), (0.16, 0.14, 0.16), (0.54, 0.28, 0.04), b.skin, "Hand_L", pair=True)
    b.part(shapes.blob(**rock), (0.12, 0.14, 0.13), (0.18, 0.1, 0), b.dark, "LowerLeg_L", pair=True)
    return (0, 0.7, 0.34), 0.4


def _brute(b):
    b.part(shapes.blob(taper=0.6, roundness=0.7, **ROUND), (0.42, 0.38, 0.34), (0, 0.56, 0), b.skin, "Chest")
    b.part(shapes.blob(**PART), (0.3, 0.12, 0.26), (0, 0.22, 0), b.dark, "Hips")
    b.part(shapes.blob(**PART), (0.12, 0.2, 0.12), (0.5, 0.48, 0), b.skin, "UpperArm_L", pair=True)
    b.part(shapes.blob(**PART), (0.15, 0.15, 0.15), (0.54, 0.26, 0.04), b.dark, "Hand_L", pair=True)
    b.part(shapes.blob(roundness=0.7, **BIT), (0.12, 0.12, 0.14), (0.18, 0.1, 0.02), b.dark, "LowerLeg_L", pair=True)
    return (0, 0.7, 0.3), 0.36


def _beast(b):
    b.part(shapes.blob(**ROUND), (0.48, 0.3, 0.36), (0, 0.62, 0.02), b.skin, "Head")
    b.part(shapes.blob(**PART), (0.32, 0.22, 0.3), (0, 0.3, -0.05), b.dark, "Hips")
    b.part(shapes.blob(taper=0.4, **PART), (0.1, 0.2, 0.1), (0.42, 0.35, 0.1), b.skin, "UpperArm_L", pair=True)
    for k in (-1, 0, 1):  # claws
        b.part(shapes.blob(taper=0.0, **BIT), (0.03, 0.07, 0.03), (0.42 + k * 0.04, 0.14, 0.2), HORN, "Hand_L",
               turn=(60, 0, 0), pair=True)
    b.part(shapes.blob(**BIT), (0.11, 0.12, 0.13), (0.18, 0.09, 0), b.dark, "LowerLeg_L", pair=True)
    b.part(shapes.blob(taper=0.2, bend=-0.6, **PART), (0.08, 0.3, 0.08), (0, 0.3, -0.42), b.dark, "Tail1",
           turn=(-60, 0, 0))
    return (0, 0.64, 0.36), 0.48


def _crown(b, top, width):
    kind = (b.index // 5) % 4
    x, y, z = top
    if kind == 1:  # horns
        b.part(shapes.blob(taper=0.0, bend=-0.5, **PART), (0.07, 0.2, 0.07), (width * 0.55, y + 0.12, z - 0.02), HORN,
               "Head", turn=(0, 0, -30), pair=True)
    elif kind == 2:  # antenna with a red bulb
        b.part(shapes.blob(roundness=0.5, **BIT), (0.025, 0.12, 0.025), (0, y + 0.1, z), INK, "Head")
        b.part(shapes.blob(**BIT), (0.06, 0.06, 0.06), (0, y + 0.24, z), RED, "Head")
    elif kind == 3:  # spikes
        for k in (-1, 0, 1):
            b.part(shapes.blob(taper=0.0, **PART), (0.07, 0.16, 0.07), (k * width * 0.4, y + 0.08 - abs(k) * 0.04, z),
                   mix(b.skin, INK, 0.45), "Head", turn=(0, 0, -k * 20))


def _eye(b, at, radius, iris=WHITE, highlight=True):
    x, y, z = at
    b.part(shapes.blob(**PART), (radius, radius, radius * 0.5), (x, y, z), iris, "Head")
    b.part(shapes.blob(**BIT), (radius * 0.5, radius * 0.5, radius * 0.3), (x + radius * 0.15, y - radius * 0.1,
                                                                           z + radius * 0.35), INK, "Head")
    if highlight:
        b.part(shapes.blob(segments=6, rings=2), (radius * 0.18,) * 3,
               (x + radius * 0.35, y + radius * 0.3, z + radius * 0.5), WHITE, "Head")


def _eyes(b, face, width):
    kind = b.index % 4
    x, y, z = face
    if kind == 0:
        for side in (-1, 1):
            _eye(b, (side * width * 0.3, y, z), 0.1)
    elif kind == 1:
        _eye(b, (0, y, z), 0.17)
    elif kind == 2:
        for side in (-1, 1):
            _eye(b, (side * width * 0.3, y, z), 0.09, iris=YELLOW, highlight=False)
            b.part(shapes.blob(roundness=0.5, **BIT), (0.1, 0.025, 0.03), (side * width * 0.32, y + 0.1, z + 0.02), INK,
                   "Head", turn=(0, 0, side * 20))
    else:
        for ex, ey in ((-0.32, 0), (0, 0.1), (0.32, 0)):
            _eye(b, (ex * width, y + ey, z), 0.075)


def _mouth(b, face, width):
    kind = b.index % 3
    x, y, z = face
    y -= 0.17
    if kind == 0:
        b.part(shapes.blob(roundness=0.5, **PART), (width * 0.42, 0.07, 0.06), (0, y, z - 0.01), INK, "Jaw")
        for k in range(5):
            b.part(shapes.blob(taper=0.0, **BIT), (0.03, 0.05, 0.02), ((k - 2) * width * 0.16, y + 0.03, z + 0.03),
                   WHITE, "Jaw", turn=(180, 0, 0))
    elif kind == 1:
        b.part(shapes.blob(roundness=0.5, **BIT), (width * 0.35, 0.022, 0.03), (0, y, z), INK, "Jaw")
    else:
        b.part(shapes.blob(**PART), (0.07, 0.055, 0.04), (0, y, z - 0.005), INK, "Jaw")
        b.part(shapes.blob(**BIT), (0.045, 0.022, 0.03), (0, y - 0.025, z + 0.01), TONGUE, "Jaw")


BUILDERS = {"slime": _slime, "robot": _robot, "golem": _golem, "brute": _brute, "beast": _beast}


def boss_model(index):
    """Boss `index` (0 for the first): its model and height."""
    b = _Boss(index)
    face, width = BUILDERS[BODIES[index % 5]](b)
    _eyes(b, face, width)
    _mouth(b, face, width)
    top = (face[0], face[1] + (0.24 if BODIES[index % 5] != "robot" else 0.18), face[2] * 0.3)
    _crown(b, top, width)
    return b.model, b.h
