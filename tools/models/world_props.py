"""The track's props, rigid and unskinned: the gate's frame and pane, a wall
brick, the saw, the end portal, the decor beside the track and the pickups.
Chunky and rounded like the characters; what the game tints (the gate pane,
the portal swirl) is white."""

import math

import shapes
from model import Model

STEEL, DARK, WARNING, WHITE = "#C9D1D9", "#3A3F4B", "#FFCC00", "#FFFFFF"
PART = dict(segments=12, rings=6)
BIT = dict(segments=8, rings=4)
BOX = dict(roundness=0.25, squareness=0.25)


def _model():
    return Model(["Root"])


def gate():
    """A frame 2 wide and 2.4 high around a pane centred at y 1.2."""
    frame = _model()
    for side in (1, -1):
        frame.add(shapes.blob(**BOX, **BIT), (0.12, 1.25, 0.12), (side * 1.05, 1.25, 0), WHITE, "Root")
        frame.add(shapes.blob(**PART), (0.17, 0.17, 0.17), (side * 1.05, 2.5, 0), WARNING, "Root")
        frame.add(shapes.blob(**BOX, **BIT), (0.22, 0.08, 0.22), (side * 1.05, 0.06, 0), DARK, "Root")
    frame.add(shapes.blob(**BOX, **BIT), (1.05, 0.1, 0.12), (0, 2.42, 0), WHITE, "Root")
    pane = _model()
    pane.add(shapes.blob(**BOX, segments=8, rings=4), (0.95, 1.15, 0.03), (0, 1.22, 0), WHITE, "Root",
             material="Glass", alpha=0.45)
    return [("Frame", frame), ("Pane", pane)]


def wall():
    """One 1 x 1 x 1 block of the breakable wall (centred at the origin) as brickwork: two courses
    of red bricks, the upper one offset, proud of a pale mortar core."""
    brick = _model()
    brick.add(shapes.blob(roundness=0.2, squareness=0.2, **PART), (0.48, 0.48, 0.48), (0, 0, 0), "#E6D8C8", "Root")
    for x, y, width in ((-0.25, -0.25, 0.24), (0.25, -0.25, 0.24), (0, 0.25, 0.49)):
        brick.add(shapes.blob(roundness=0.25, squareness=0.25, **PART), (width, 0.235, 0.5), (x, y, 0),
                  "#C8553D" if x <= 0 else "#B5452F", "Root")
    return [("Brick", brick)]


def _saw_outline(teeth, first=0, count=None):
    """The toothed rim of a blade of radius 1, or `count` of its teeth from `first` (a broken piece,
    closed through the centre)."""
    points = []
    for k in range(first, first + (count or teeth)):
        a = 2 * math.pi * k / teeth
        b = a + 0.6 * math.pi / teeth
        points += [(math.cos(a), math.sin(a)), (0.8 * math.cos(b), 0.8 * math.sin(b))]
    if count:
        end = 2 * math.pi * (first + count) / teeth
        points += [(0.8 * math.cos(end), 0.8 * math.sin(end)), (0.0, 0.0)]
    return points


def saw():
    """A blade of radius 1 in the XY plane, centred at the origin (it spins about Z), its three
    broken pieces, and a mount."""
    teeth = 15
    blade = _model()
    blade.add(shapes.slab(_saw_outline(teeth), 1.0), (1, 1, 0.06), (0, 0, 0), STEEL, "Root")
    blade.add(shapes.ring(segments=20, sides=4, thickness=0.12), (0.62, 0.62, 0.62), (0, 0, 0), "#E53935", "Root",
              turn=(90, 0, 0))
    blade.add(shapes.blob(**PART), (0.2, 0.2, 0.08), (0, 0, 0), DARK, "Root", turn=(90, 0, 0))
    out = [("Blade", blade)]
    for piece in range(3):
        part = _model()
        part.add(shapes.slab(_saw_outline(teeth, piece * 5, 5), 1.0), (1, 1, 0.06), (0, 0, 0), STEEL, "Root")
        out.append(("Piece%d" % piece, part))
    mount = _model()
    mount.add(shapes.blob(**BOX, **BIT), (0.35, 0.12, 0.3), (0, 0.12, 0), DARK, "Root")
    for k in (-1, 0, 1):
        mount.add(shapes.blob(**BOX, **BIT), (0.08, 0.125, 0.305), (k * 0.2, 0.12, 0), WARNING, "Root")
    return out + [("Mount", mount)]


def portal():
    arch = _model()
    arch.add(shapes.ring(segments=24, sides=8, thickness=0.16), (1.2, 1.2, 1.2), (0, 1.3, 0), WHITE, "Root",
             turn=(90, 0, 0))
    for side in (1, -1):
        arch.add(shapes.blob(**BOX, **BIT), (0.25, 0.15, 0.25), (side * 1.05, 0.15, 0), DARK, "Root")
    swirl = _model()
    swirl.add(shapes.blob(segments=20, rings=4), (1.02, 1.02, 0.04), (0, 1.3, 0), WHITE, "Root", turn=(0, 0, 0),
              material="Glow")
    return [("Arch", arch), ("Swirl", swirl)]


def decor():
    tree = _model()
    tree.add(shapes.blob(roundness=0.6, **BIT), (0.15, 0.5, 0.15), (0, 0.5, 0), "#8B5A2B", "Root")
    for k, (x, y, r) in enumerate(((0, 1.35, 0.6), (0.35, 1.1, 0.42), (-0.35, 1.15, 0.45))):
        tree.add(shapes.blob(**PART), (r, r * 0.9, r), (x, y, 0.05 * k), ("#34A853", "#2E8B47", "#3CBF5E")[k], "Root")
    bush = _model()
    for k, (x, r) in enumerate(((0, 0.4), (0.35, 0.3), (-0.35, 0.32))):
        bush.add(shapes.blob(**PART), (r, r * 0.85, r), (x, r * 0.7, 0), ("#3CBF5E", "#2E8B47", "#34A853")[k], "Root")
    rock = _model()
    rock.add(shapes.blob(segments=7, rings=3), (0.5, 0.32, 0.4), (0, 0.22, 0), "#8E8E99", "Root", turn=(0, 20, 0))
    rock.add(shapes.blob(segments=6, rings=3), (0.25, 0.2, 0.22), (0.45, 0.12, 0.1), "#7A7A85", "Root")
    flower = _model()
    flower.add(shapes.blob(roundness=0.6, **BIT), (0.04, 0.25, 0.04), (0, 0.25, 0), "#2E8B47", "Root")
    for k in range(5):
        a = 2 * math.pi * k / 5
        flower.add(shapes.blob(**BIT), (0.09, 0.05, 0.09), (0.1 * math.cos(a), 0.52, 0.1 * math.sin(a)), "#FF6FAE",
                   "Root")
    flower.add(shapes.blob(**BIT), (0.07, 0.06, 0.07), (0, 0.54, 0), "#FFD60A", "Root")
    fence = _model()
    for x in (-0.9, 0, 0.9):
        fence.add(shapes.blob(**BOX, **BIT), (0.08, 0.4, 0.08), (x, 0.4, 0), WHITE, "Root")
    for y in (0.3, 0.6):
        fence.add(shapes.blob(**BOX, **BIT), (1.0, 0.05, 0.04), (0, y, 0), WHITE, "Root")
    return [("Tree", tree), ("Bush", bush), ("Rock", rock), ("Flower", flower), ("Fence", fence)]


def pickups():
    gem = _model()
    gem.add(shapes.blob(segments=6, rings=1), (0.3, 0.38, 0.3), (0, 0.45, 0), "#5AC8FA", "Root")
    orb = _model()
    orb.add(shapes.blob(**PART), (0.28, 0.28, 0.28), (0, 0.45, 0), "#FF9F0A", "Root", material="Glow")
    orb.add(shapes.ring(segments=16, sides=5, thickness=0.15), (0.42, 0.42, 0.42), (0, 0.45, 0), "#FFD08A", "Root",
            turn=(90, 0, 0))
    magnet = _model()
    magnet.add(shapes.ring(segments=10, sides=6, thickness=0.3, arc=0.5), (0.32, 0.32, 0.32), (0, 0.4, 0), "#FF3B30",
               "Root", turn=(90, 0, 0))
    for side in (1, -1):
        magnet.add(shapes.blob(**BOX, **BIT), (0.1, 0.14, 0.1), (side * 0.225, 0.52, 0), "#FF3B30", "Root")
        magnet.add(shapes.blob(**BOX, **BIT), (0.1, 0.07, 0.1), (side * 0.225, 0.7, 0), WHITE, "Root")
    cube = _model()  # the level pickup's cube: a rounded box with a plus on each side (each bar pierces two)
    cube.add(shapes.blob(roundness=0.3, squareness=0.3, **PART), (0.3, 0.3, 0.3), (0, 0.45, 0), WHITE, "Root")
    for turn in ((0, 0, 0), (0, 90, 0)):
        for bar in ((0.16, 0.05, 0.32), (0.05, 0.16, 0.32)):
            cube.add(shapes.blob(roundness=0.4, squareness=0.4, **BIT), bar, (0, 0.45, 0), "#34C759", "Root", turn=turn)
    return [("Gem", gem), ("Orb", orb), ("Cube", cube), ("Magnet", magnet)]


PROPS = {"Gate": gate, "Wall": wall, "Saw": saw, "Portal": portal, "Decor": decor, "Pickups": pickups}
