#!/usr/bin/env python3
"""Writes content/Maps/Map<N>.json from the compact layouts below.

A track is two lanes (left x = -2.5, right x = +2.5) with rows of items along
it; a row puts one item in each lane, or one item across the whole width. The
two gates of a row leave a gap between them wider than the runner: a runner
takes one gate or, down the middle line, neither, never both. The
generator builds the ground around the water holes, the side rails, the arena,
the end-portal and walls platforms and every marker the map's set-up needs.

It also plays every line (left, middle, right) through every row of every map for every hero kind in its tags,
with the game's own rules (stage thresholds 10/20/30/40, saws kill the bubble
and trip heroes from level 11, Hulk and SharkMan smash saws and big walls,
walls block, water needs a water-going hero from level 11 or a flying Iron
Man; down the middle the runner meets only the walls and pools, which fill
their lanes), and writes the best, greedy and worst arrival levels at the top of each
file. It ends with exit status 1, naming the map and hero kind, when a best
or greedy arrival does not clear the last boss by the margin, when a worst
arrival already beats that boss, or when a row puts walls in both lanes (a
runner that cannot smash them would have no way round): every map can meet every boss from the level
its difficulty allows on, so every map must be winnable against the last one.

Run from the repository root: python3 tools/make_maps.py
"""

import itertools
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAPS = os.path.join(ROOT, "content", "Maps")
BOSSES = os.path.join(ROOT, "content", "Bosses")

LANE_X = {"L": -2.5, "R": 2.5}
HALF_WIDTH = 5.0
# Decor beside the track: where the first island is, how far apart they are along the track, how far out
# from its edge, the props in turn, and the height of the sea they stand in.
DECOR_START = 12
DECOR_STEP = 18
DECOR_OFFSET = 3.5
DECOR_PROPS = ["Tree", "Bush", "Rock", "Tree", "Flower", "Bush"]
SEA_Y = -0.6
DECOR_SCALE = 1.6
# The painted lane lines: width, how far in from a ground edge, and how thick (just over the ground).
LINE_WIDTH = 0.16
LINE_INSET = 0.35
LINE_HEIGHT = 0.02
# Width of a lane's gate: 1 from the middle on each side, so the gap between
# the two gates of a row (2) is twice the runner's width: a player can keep
# clear of both, and never takes both.
GATE_WIDTH = 3.0
# The items that fill their lane's width, so the middle line touches them too.
LANE_WIDE = {"harley", "big", "pool"}
# Thresholds of the evolution stages (the level flow's levelUpPalier).
STAGES = (10, 20, 30, 40)
# The saw rule trips a hero only from this level; the ground check starts there too.
TRIP_LEVEL = 11
WATER_LEVEL = 11
# A good run must clear the last boss by this factor.
MARGIN = 1.10
# Each water hole lowers the ground after it, so a hero crossing the water at
# its own height finds the far ground below its feet (the ground ray does not
# see a box it starts inside).
HOLE_STEP = 0.1
# Free run between rows, so a lane change fits in.
ROW_GAP = 20.0
PICKUP_STEP = 1.5
HOLE_LENGTH = 9.0

WATER_HEROES = {"HeroIceGirl", "HeroSharkMan", "HeroSilverSurfer"}
SMASHERS = {"HeroHulk", "HeroSharkMan"}
ALL_HEROES = ["HeroFlash", "HeroHulk", "HeroIronMan", "HeroHarley", "HeroIceGirl", "HeroSharkMan",
              "HeroSilverSurfer"]
LAND_HEROES = [h for h in ALL_HEROES if h not in WATER_HEROES]
GATE_COLOURS = {"+": "#34C759", "-": "#FF3B30", "x": "#007AFF", "%": "#AF52DE"}
GATE_TYPES = {"+": "Addition", "-": "Subtraction", "x": "Multiplication", "%": "Division"}


# --- Layout language -------------------------------------------------------
# Items: "p3" three level pickups, "g2" two gems, "m" magnet, "saw", "spike",
# "harley" (a wall only Harley's last form smashes), "big" (a wall Hulk and
# SharkMan smash), "pool" (deadly water in that lane), "+10" / "-5" / "x2" /
# "%2" gates, None nothing. A row is (left, right) or ("full", item) with item
# a gate or "water" (deadly water across the track).

def gate(text):
    return text[0] in GATE_TYPES and text[1:].isdigit()


def item_length(item):
    if item is None:
        return 0.0
    if item[0] in "pg" and item[1:].isdigit():
        return PICKUP_STEP * (int(item[1:]) - 1) + 1
    if item in ("pool", "water"):
        return HOLE_LENGTH
    return 1.0


# --- The rules, played along one lane choice --------------------------------

class Run:
    """One hero's run: its level, stage and what ended it."""

    def __init__(self, hero):
        self.hero = hero
        self.level = 1
        self.stage = 0
        self.flying = False
        self.dead = None

    def add(self, value):
        self.level += value
        self.check_stage()

    def check_stage(self):
        level = self.level
        for stage in (1, 2, 3):
            if STAGES[stage - 1] <= level < STAGES[stage] and self.stage != stage:
                self.stage = stage
                # Iron Man's second form takes off and stays up for the run.
                if stage == 3 and self.hero == "HeroIronMan":
                    self.flying = True
                return
        if level >= STAGES[3] and self.stage != 4:
            self.stage = 4

    def hero_form(self):
        return self.stage >= 2

    def meet(self, item):
        if item is None or self.dead:
            return
        if item[0] == "p" and item[1:].isdigit():
            for _ in range(int(item[1:])):
                self.add(1)
        elif item[0] == "g" and item[1:].isdigit() or item == "m":
            pass
        elif gate(item):
            op, value = item[0], int(item[1:])
            if op == "+":
                self.add(value)
            elif op == "-":
                self.add(-value)
            elif op == "x":
                self.add(self.level * value - self.level)
            else:
                self.add(int(self.level / value) - self.level)  # truncates toward zero, as the gate does
        elif item in ("saw", "spike"):
            if self.stage == 1:
                self.dead = "the bubble dies on a " + item
            elif self.hero_form() and self.hero in SMASHERS:
                if item == "saw":
                    self.add(1)
            elif self.level >= TRIP_LEVEL:
                self.add(-1)
        elif item == "harley":
            if not (self.hero == "HeroHarley" and self.hero_form() and self.level >= STAGES[3]):
                self.dead = "blocked by a Harley wall"
        elif item == "big":
            if self.hero_form() and self.hero in SMASHERS:
                self.add(1)
            else:
                self.dead = "blocked by a big wall"
        elif item in ("pool", "water"):
            water = self.hero in WATER_HEROES and self.level >= WATER_LEVEL
            if not (water or self.flying):
                self.dead = "drowned"
        else:
            raise ValueError("unknown item " + repr(item))


def met(row, line):
    """What a runner on `line` (L, M or R) meets in a two-lane row, in order."""
    if line == "L":
        return [row[0]]
    if line == "R":
        return [row[1]]
    return [item for item in row if item in LANE_WIDE]


def options(row):
    """What each line through `row` meets: the one item of a full-width row, or each line's items."""
    return [[row[1]]] if row[0] == "full" else [met(row, line) for line in "LMR"]


def state(run):
    return run.level, run.stage, run.flying


def from_state(hero, key):
    run = Run(hero)
    run.level, run.stage, run.flying = key
    return run


def greedy(rows, hero):
    """A player who takes, row by row, the line that leaves the higher level and does not end the run."""
    run = Run(hero)
    for row in rows:
        if row[0] == "full":
            run.meet(row[1])
            continue
        best = None
        for items in options(row):
            trial = Run(hero)
            trial.__dict__.update(run.__dict__)
            for item in items:
                trial.meet(item)
            if not trial.dead and (best is None or trial.level > best.level):
                best = trial
        run = best if best is not None else run
        if best is None:
            run.dead = "no way through"
    return run


def arithmetic(rows, hero):
    """Every line choice, played row by row on the distinct states the runs are in (many
    choices end alike), with how many choices lead to each."""
    states = {state(Run(hero)): 1}
    for row in rows:
        after = {}
        for key, count in states.items():
            for items in options(row):
                run = from_state(hero, key)
                for item in items:
                    run.meet(item)
                if not run.dead:
                    after[state(run)] = after.get(state(run), 0) + count
        states = after
    paths = 1
    for row in rows:
        paths *= len(options(row))
    levels = [level for level, _, _ in states]
    g = greedy(rows, hero)
    return {"best": max(levels), "worst": min(levels), "greedy": None if g.dead else g.level,
            "paths": paths, "lost": paths - sum(states.values())}


WALLS = {"harley", "big"}


def walls_without_a_way_round(rows):
    """The rows a runner that cannot smash walls cannot get past: walls in both lanes.
    A wall fills its lane and the middle line, so the other lane is the only way round."""
    return [i for i, row in enumerate(rows) if row[0] != "full" and all(item in WALLS for item in row)]


# --- Object entries ---------------------------------------------------------

def pos(x, y, z):
    return {"position": [round(x, 3), round(y, 3), round(z, 3)]}


def box(name, material, x, y, z, sx, sy, sz, solid=True, tag=None):
    entry = {"name": name}
    if tag:
        entry["tag"] = tag
    components = []
    if material:
        components.append({"type": "MeshRenderer", "mesh": "Primitives/Box", "materials": [material]})
    if solid is not None:
        components.append({"type": "BoxCollider", "isTrigger": not solid, "size": [1, 1, 1]})
    entry["components"] = components
    entry["transform"] = {"position": [round(x, 3), round(y, 3), round(z, 3)],
                          "scale": [round(sx, 3), round(sy, 3), round(sz, 3)]}
    return entry


def gate_entry(name, item, x, y, z, width):
    op, value = item[0], int(item[1:])
    return {"template": "Track/LevelPortal", "name": name, "transform": pos(x, y, z),
            "overrides": [
                {"component": "Portal", "fields": {"levelPortalType": GATE_TYPES[op], "value": value,
                                                    "portalColor": GATE_COLOURS[op]}},
                {"component": "BoxCollider", "fields": {"size": [width, 3, 0.5]}},
                {"object": "Surface", "transform": {"scale": [width, 3, 1]}}]}


class Builder:
    def __init__(self, spec):
        self.spec = spec
        self.track = []
        self.pickups = []
        self.holes = []  # (lanes, z0, z1)
        self.count = {}

    def name(self, base):
        n = self.count.get(base, 0)
        self.count[base] = n + 1
        return base + str(n)

    def ground_y(self, z):
        return -HOLE_STEP * sum(1 for _, _, z1 in self.holes if z1 <= z + 1e-6)

    def place(self, item, lane, z, width):
        x = 0.0 if lane is None else LANE_X[lane]
        if item is None:
            return
        y = self.ground_y(z)
        if item[0] in "pg" and item[1:].isdigit():
            kind = "Collectable" if item[0] == "p" else "Gem"
            for i in range(int(item[1:])):
                self.pickups.append({"template": "Track/" + kind, "name": self.name(kind),
                                     "transform": pos(x, y + 0.5, z + i * PICKUP_STEP)})
        elif item == "m":
            self.pickups.append({"template": "Track/Magnet", "name": self.name("Magnet"),
                                 "transform": pos(x, y + 0.5, z)})
        elif gate(item):
            self.track.append(gate_entry(self.name("Gate"), item, x, y, z, width))
        elif item in ("saw", "spike"):
            template = "Track/Saw" if item == "saw" else "Track/SpikeBlock"
            self.track.append({"template": template, "name": self.name("Saw" if item == "saw" else "Spike"),
                               "transform": pos(x, y, z)})
        elif item in ("harley", "big"):
            template = "Track/HarleyWall" if item == "harley" else "Track/BigWall"
            self.track.append({"template": template, "name": self.name("HarleyWall" if item == "harley" else "BigWall"),
                               "transform": pos(x, y, z)})
        elif item in ("pool", "water"):
            lanes = ("L", "R") if lane is None else (lane,)
            self.holes.append((lanes, z, z + HOLE_LENGTH))
            self.track.append({"template": "Track/DeathWater", "name": self.name("DeathWater"),
                               "transform": {"position": [x, round(y - 0.9, 3), z + HOLE_LENGTH / 2],
                                             "scale": [width, 1, HOLE_LENGTH]}})

    def ground(self, end):
        """Ground boxes around the holes: full width where both lanes have ground, half width where one has."""
        cuts = sorted({-10.0, end} | {z for _, z0, z1 in self.holes for z in (z0, z1)})
        pieces = []
        for z0, z1 in zip(cuts, cuts[1:]):
            mid = (z0 + z1) / 2
            lanes = [lane for lane in "LR"
                     if not any(lane in ls and a <= mid <= b for ls, a, b in self.holes)]
            y = self.ground_y(mid)
            if pieces and pieces[-1]["lanes"] == lanes and abs(pieces[-1]["y"] - y) < 1e-6:
                pieces[-1]["z1"] = z1
            else:
                pieces.append({"lanes": lanes, "z0": z0, "z1": z1, "y": y})
        entries = []
        for piece in pieces:
            if not piece["lanes"]:
                continue
            both = len(piece["lanes"]) == 2
            x = 0.0 if both else LANE_X[piece["lanes"][0]]
            width = 2 * HALF_WIDTH if both else HALF_WIDTH
            mid, length = (piece["z0"] + piece["z1"]) / 2, piece["z1"] - piece["z0"]
            entries.append(box(self.name("Ground"), self.spec["ground"], x, piece["y"] - 0.5, mid, width, 1, length))
            entries += self.lane_lines(piece, x, width, mid, length)
        return entries

    def decor(self, length):
        """Small grassy islands in the water beside the track, left and right in turn, each with a prop of the
        decor model on it; nothing to touch."""
        entries = []
        for i, z in enumerate(range(DECOR_START, int(length), DECOR_STEP)):
            x = (HALF_WIDTH + DECOR_OFFSET) * (1 if i % 2 else -1)
            island = box(self.name("Island"), None, x, SEA_Y, z, 3.2, 0.2, 3.2, solid=None)
            island["components"] = [{"type": "MeshRenderer", "mesh": "Primitives/Cylinder",
                                     "materials": ["Track/Materials/GroundGrass"]}]
            prop = DECOR_PROPS[i % len(DECOR_PROPS)]
            place = dict(pos(x, SEA_Y + 0.2, z), scale=[DECOR_SCALE] * 3)
            entries += [island, {"name": self.name(prop), "transform": place,
                                 "components": [{"type": "MeshRenderer", "model": "Models/World/Decor", "part": prop,
                                                 "materials": ["Track/Materials/Prop"]}]}]
        return entries

    def lane_lines(self, piece, x, width, mid, length):
        """Painted lines on a ground piece: along both edges, and between the lanes where it has both."""
        lines = [x - width / 2 + LINE_INSET, x + width / 2 - LINE_INSET]
        if len(piece["lanes"]) == 2:
            lines.append(0.0)
        return [box(self.name("LaneLine"), "Track/Materials/LaneLine", lx, piece["y"] + LINE_HEIGHT / 2, mid,
                    LINE_WIDTH, LINE_HEIGHT, length, solid=None) for lx in lines]

    def row_positions(self):
        """Where each row starts, and where the arena stands after the last one."""
        spec = self.spec
        if "z" in spec:
            return spec["z"], spec["arena"]
        z, places = spec.get("start", 8.0), []
        for row in spec["rows"]:
            places.append(z)
            items = [row[1]] if row[0] == "full" else row
            z += max(item_length(item) for item in items) + ROW_GAP
        return places, z

    def build(self):
        spec = self.spec
        places, fight = self.row_positions()
        for z, row in zip(places, spec["rows"]):
            if row[0] == "full":
                self.place(row[1], None, z, 2 * HALF_WIDTH)
            else:
                for lane, item in zip("LR", row):
                    self.place(item, lane, z, GATE_WIDTH if item and gate(item) else HALF_WIDTH)
        ground = self.ground(fight + 10)
        base = self.ground_y(fight)
        track_length = fight + 10
        rails = [box(self.name("Rail"), "Track/Materials/Platform", side * (HALF_WIDTH + 0.2), 0.2,
                     track_length / 2 - 5, 0.4, 1, track_length + 10) for side in (-1, 1)]
        decor = self.decor(track_length)
        # A fall off the track or into the water ends the run instead of going on for ever.
        below = box("Abyss", None, 0, -10, track_length / 2, 60, 1, track_length + 80, solid=False, tag="Death")
        children = [
            {"name": "Start", "transform": pos(0, 0.5, 0)},
            {"name": "Track", "children": ground + rails + [{"name": "Pickups", "children": self.pickups}]
             + self.track + [below]},
            {"name": "Decor", "children": decor},
            {"template": "Track/FightBox", "name": "FightBox", "transform": pos(0, base, fight)},
            {"template": "Track/WallsPlatform", "name": "WallsPlatform", "transform": pos(0, base, fight + 18)},
            {"name": "WallsDown", "transform": pos(0, base - 6, fight + 18)},
            {"template": "Track/EndPortals", "name": "EndPortals", "transform": pos(0, base - 6, fight + 20)},
            {"name": "PortalsUp", "transform": pos(0, base, fight + 20)},
            # Behind the hero's right shoulder, far enough back that the hero (at fight + 4) and the boss
            # (at fight + 8) both stay in the narrow portrait view, the boss's strike facing the camera.
            {"name": "FightView", "transform": {"position": [10, round(base + 5, 3), fight],
                                                "rotation": [17, 299, 0]}},
        ]
        dark = [{"object": "Track/" + g["name"], "component": "MeshRenderer"} for g in ground
                if g["name"].startswith("Ground")] if spec["dark"] else []
        map_component = {
            "type": "Map", "waterType": spec.get("water", "BlueWater"), "difficulty": spec["difficulty"],
            "tags": spec["tags"],
            "collectablesParent": {"object": "Track/Pickups"}, "playerStartPos": {"object": "Start"},
            "meshrends": dark,
            "wallsPlatform": {"object": "WallsPlatform"}, "portalsPlatfrom": {"object": "EndPortals"},
            "platfromPosUp": {"object": "PortalsUp"}, "platformPosDown": {"object": "WallsDown"},
            "fightBox": {"object": "FightBox"}, "camTarget": {"object": "FightView"},
            "portal_1": {"object": "EndPortals/Portal1"}, "portal_2": {"object": "EndPortals/Portal2"},
            "enemy": {"object": "FightBox/BossSpot"},
        }
        return {"name": spec["name"], "components": [map_component], "children": children}, fight


# --- The maps ---------------------------------------------------------------
# Map0 is the first level's map: its left lane up to z 52 (pickups, +10, x2)
# and its right lane after it are the route the whole-run test plays, and its
# right lane alone (-5, the saw, /2) stays below the first boss.

MAPS_SPEC = [
    {"name": "Map0", "difficulty": 0, "tags": ALL_HEROES, "ground": "Track/Materials/Ground", "dark": True,
     "about": "Meadow by night: the first level. Every gate type, pickups, gems, a magnet, a saw, a spike block and both "
              "walls. Its left lane to z 52, then its right lane, reaches the first boss; its right lane alone does not.",
     "rows": [("p3", "g2"), ("+10", "-5"), ("g3", "saw"), ("x2", "%2"), (None, None), ("x3", "-3"),
              ("saw", "p4"), ("m", "spike"), ("p5", "g3"), ("harley", "p2"), ("big", "+2")],
     "z": [8, 25, 38, 50, 60, 75, 95, 115, 130, 150, 170], "arena": 190},
    {"name": "Map1", "difficulty": 0, "tags": ALL_HEROES, "ground": "Track/Materials/GroundGrass", "dark": False,
     "about": "Garden: long pickup rows and an early multiplier; saws guard the good side.",
     "rows": [("p4", "p2"), ("x2", "+3"), ("g3", "saw"), ("+8", "-4"), ("x2", "%2"), ("spike", "p3"),
              ("+10", "x2"), ("m", "g2"), ("p6", "saw")]},
    {"name": "Map2", "difficulty": 0, "tags": sorted(WATER_HEROES), "ground": "Track/Materials/GroundSand",
     "dark": False,
     "about": "Beach: the water heroes' first map. Reach level 11 before the sea, then swim it twice.",
     "rows": [("p5", "p2"), ("+8", "-2"), ("x2", "+3"), ("full", "water"), ("g3", "p3"), ("x3", "%2"),
              ("full", "water"), ("p4", "saw"), ("+5", "-5")]},
    {"name": "Map3", "difficulty": 1, "tags": ALL_HEROES, "ground": "Track/Materials/GroundDark", "dark": True,
     "about": "Night road: dark ground, two saws side by side for a hero to trip over, walls beside the best gates.",
     "rows": [("p3", "g3"), ("x3", "+4"), ("g2", "saw"), ("+10", "-6"), ("saw", "saw"), ("x2", "%3"),
              ("big", "p4"), ("harley", "+8"), ("spike", "m"), ("p5", "-10"), ("+10", "x2")]},
    {"name": "Map4", "difficulty": 1, "tags": LAND_HEROES, "ground": "Track/Materials/GroundRock", "dark": False,
     "about": "Quarry: rock ground, lane pools of lava the land heroes must go round.", "water": "Lava",
     "rows": [("p4", "pool"), ("x2", "-3"), ("pool", "p3"), ("+9", "%2"), ("spike", "x2"), ("g4", "saw"),
              ("x2", "+12"), ("pool", "p4"), ("big", "m"), ("p3", "-8")]},
    {"name": "Map5", "difficulty": 1, "tags": sorted(WATER_HEROES) + ["HeroHulk"],
     "ground": "Track/Materials/GroundIce", "dark": False,
     "about": "Glacier: ice ground, a frozen lake for the swimmers, big walls for Hulk.",
     "rows": [("p6", "p2"), ("+6", "-2"), ("big", "p2"), ("x2", "+4"), ("pool", "g3"), ("x2", "%2"),
              ("saw", "p5"), ("p2", "big"), ("+20", "-10")]},
    {"name": "Map6", "difficulty": 1, "tags": ALL_HEROES, "ground": "Track/Materials/GroundSand", "dark": True,
     "about": "Dunes at dusk: many small gates, one of them a trap.",
     "rows": [("+2", "+4"), ("p3", "g3"), ("x2", "+5"), ("-4", "+2"), ("x2", "x3"), ("saw", "p3"),
              ("%2", "-3"), ("p4", "spike"), ("x2", "+6"), ("m", "g2")]},
    {"name": "Map7", "difficulty": 2, "tags": ALL_HEROES, "ground": "Track/Materials/GroundNeon", "dark": True,
     "about": "Neon city: dividers and subtractions everywhere, spike blocks on both lanes in turn.",
     "rows": [("p4", "-2"), ("x2", "%2"), ("spike", "p2"), ("+7", "-7"), ("p3", "spike"), ("x3", "+6"),
              ("saw", "g3"), ("-9", "%2"), ("p4", "saw"), ("x2", "-5"), ("harley", "p3"), ("p2", "m")]},
    {"name": "Map8", "difficulty": 2, "tags": sorted(WATER_HEROES), "ground": "Track/Materials/GroundRock",
     "dark": True, "water": "Lava",
     "about": "Volcano: the swimmers cross three lava flows, with saws and spikes on the land between them.",
     "rows": [("p6", "saw"), ("+5", "-1"), ("full", "water"), ("x3", "-6"), ("saw", "p3"),
              ("full", "water"), ("x2", "%2"), ("p4", "spike"), ("full", "water"), ("+6", "-6")]},
    {"name": "Map9", "difficulty": 2, "tags": LAND_HEROES, "ground": "Track/Materials/GroundGrass", "dark": True,
     "about": "Jungle: saws in pairs, pools on one side, walls at the end.", "water": "BlueWater",
     "rows": [("p3", "p3"), ("x2", "-2"), ("saw", "pool"), ("+8", "%2"), ("p4", "saw"), ("x3", "+8"),
              ("pool", "saw"), ("-5", "+3"), ("spike", "p3"), ("x2", "%3"), ("p3", "harley")]},
    {"name": "Map10", "difficulty": 2, "tags": ALL_HEROES, "ground": "Track/Materials/GroundIce", "dark": False,
     "about": "Ice palace: long and fast, a multiplier at the very end for those still standing.",
     "rows": [("g4", "p4"), ("+5", "x2"), ("saw", "p2"), ("-3", "+4"), ("p4", "spike"), ("x2", "%2"),
              ("spike", "saw"), ("p5", "g5"), ("+6", "-6"), ("m", "p2"), ("x2", "-10")]},
    {"name": "Map11", "difficulty": 2, "tags": ALL_HEROES, "ground": "Track/Materials/Ground", "dark": True,
     "about": "Fortress: walls on every other row, gates that punish the lazy lane.",
     "rows": [("p4", "g2"), ("+6", "-3"), ("big", "p3"), ("x2", "%2"), ("p2", "harley"), ("saw", "+5"),
              ("x3", "-8"), ("harley", "p3"), ("spike", "big"), ("+4", "-4")]},
]


def boss_levels():
    """enemyLevel of Bosses/Boss1..Boss20, read from the boss templates."""
    levels = []
    for n in itertools.count(1):
        path = os.path.join(BOSSES, "Boss%d.json" % n)
        if not os.path.exists(path):
            return levels
        text = open(path).read()
        levels.append(int(re.search(r'"enemyLevel":\s*(-?\d+)', text).group(1)))


def main():
    bosses = boss_levels()
    if not bosses:
        sys.exit("no boss templates under content/Bosses")
    last = bosses[-1]
    failed = False
    for spec in MAPS_SPEC:
        for row in walls_without_a_way_round(spec["rows"]):
            print("%s: row %d has walls in both lanes: no way round them" % (spec["name"], row))
            failed = True
        entry, fight = Builder(spec).build()
        lines = [spec["about"],
                 "Difficulty %d; built for %s; arena at z %g." % (spec["difficulty"], ", ".join(spec["tags"]), fight),
                 "Arrival levels over every line choice (the last boss is level %d, a good run needs %d):"
                 % (last, int(last * MARGIN + 0.999))]
        for hero in spec["tags"]:
            a = arithmetic(spec["rows"], hero)
            lines.append("  %s: best %d, greedy %s, worst %d; %d of %d line choices end on the track (water, a saw or a wall in the way)."
                         % (hero, a["best"], a["greedy"], a["worst"], a["lost"], a["paths"]))
            if a["greedy"] is None or min(a["best"], a["greedy"]) < last * MARGIN:
                print("%s: %s arrives too low (best %s, greedy %s)" % (spec["name"], hero, a["best"], a["greedy"]))
                failed = True
            if a["worst"] >= last:
                print("%s: %s's worst lane choice still beats the last boss (%d)" % (spec["name"], hero, a["worst"]))
                failed = True
        text = "".join("// " + line + "\n" for line in lines) + json.dumps(entry, indent=1) + "\n"
        with open(os.path.join(MAPS, spec["name"] + ".json"), "w") as out:
            out.write(text)
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
