#!/usr/bin/env python3
"""Writes the twenty bosses content/Bosses/Boss<N>.json and their materials.

Each boss is met at level N (the level flow's `bosses` list is in level
order), so `enemyLevel` rises with N. Each has its own key (`nameIndex`
"Boss<N>", the key its collection slot reads), its portrait
"Sprites/Bosses/Boss<N>" and a look of its own built from primitives: a body,
a head, and parts (horns, arms, a crown, a tail, spikes), in its own colours,
larger as the levels rise.

Run from the repository root: python3 tools/make_bosses.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BOSSES = os.path.join(ROOT, "content", "Bosses")
MATERIALS = os.path.join(BOSSES, "Materials")

# The speed a punch gives a boss along the arena (the impulse per unit of mass).
KNOCK_SPEED = 11.0

# name, level, body mesh, skin colour, trim colour, parts
BOSSES_SPEC = [
    ("Slime", 5, "Sphere", "#7BD66B", "#2F7D32", ["eyes"]),
    ("Goblin", 8, "Capsule", "#8DB255", "#5A3A1E", ["ears", "arms"]),
    ("Imp", 11, "Capsule", "#D9534F", "#2B1A1A", ["horns", "tail"]),
    ("Mummy", 14, "Cylinder", "#E8DDC0", "#8C7A55", ["arms", "eyes"]),
    ("Robot", 17, "Box", "#9EA7B3", "#FFB300", ["antenna", "arms"]),
    ("Yeti", 20, "Capsule", "#F2F6FA", "#6FA8DC", ["horns", "arms"]),
    ("Scarecrow", 23, "Cylinder", "#C8A25A", "#7A4B1E", ["hat", "arms"]),
    ("Ogre", 26, "Sphere", "#6B8E23", "#4A3222", ["ears", "arms", "eyes"]),
    ("Golem", 29, "Box", "#8A8178", "#4E4A45", ["spikes", "arms"]),
    ("Pharaoh", 32, "Cylinder", "#E0B84A", "#1D3C78", ["crown", "arms"]),
    ("Werewolf", 35, "Capsule", "#6D5A4B", "#C9C2B8", ["ears", "tail", "arms"]),
    ("Cyclops", 38, "Sphere", "#C97C5D", "#3E2723", ["eyes", "horns"]),
    ("Knight", 41, "Box", "#B0BEC5", "#B71C1C", ["crown", "arms", "spikes"]),
    ("Kraken", 44, "Sphere", "#7E57C2", "#311B92", ["tentacles", "eyes"]),
    ("Samurai", 48, "Capsule", "#263238", "#D50000", ["horns", "arms"]),
    ("Minotaur", 52, "Capsule", "#795548", "#FFF8E1", ["horns", "arms", "tail"]),
    ("Frost Giant", 56, "Box", "#81D4FA", "#E1F5FE", ["crown", "spikes", "arms"]),
    ("Lava Titan", 60, "Sphere", "#FF5722", "#212121", ["spikes", "horns", "arms"]),
    ("Dragon", 65, "Capsule", "#2E7D32", "#FFC400", ["horns", "tail", "spikes", "arms"]),
    ("Overlord", 70, "Box", "#37474F", "#AA00FF", ["crown", "horns", "arms", "spikes"]),
]


def t(position=None, scale=None, rotation=None):
    out = {}
    if position is not None:
        out["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        out["rotation"] = rotation
    if scale is not None:
        out["scale"] = [round(v, 3) for v in scale]
    return out


def part(name, mesh, material, position, scale, rotation=None):
    return {"name": name, "transform": t(position, scale, rotation),
            "components": [{"type": "MeshRenderer", "mesh": "Primitives/" + mesh, "materials": [material]}]}


def parts_for(kinds, size, skin, trim):
    """Extra parts around a body of height `size` standing on the ground. A boss looks down -z, at the
    hero coming up the track, and is knocked away along +z, so its eyes are on -z and its back on +z."""
    h, w = size, size * 0.8
    out = []
    if "eyes" in kinds:
        out += [part("Eye" + side, "Sphere", trim, (x * w * 0.2, h * 0.78, -w * 0.42), (w * 0.16,) * 3)
                for side, x in (("Left", -1), ("Right", 1))]
    if "ears" in kinds:
        out += [part("Ear" + side, "Cone", skin, (x * w * 0.38, h * 1.02, 0), (w * 0.18, h * 0.2, w * 0.1),
                     [0, 0, -x * 25]) for side, x in (("Left", -1), ("Right", 1))]
    if "horns" in kinds:
        out += [part("Horn" + side, "Cone", trim, (x * w * 0.3, h * 1.08, 0), (w * 0.14, h * 0.3, w * 0.14),
                     [0, 0, -x * 20]) for side, x in (("Left", -1), ("Right", 1))]
    if "arms" in kinds:
        out += [part("Arm" + side, "Capsule", skin, (x * w * 0.62, h * 0.55, 0), (w * 0.22, h * 0.32, w * 0.22),
                     [0, 0, x * 15]) for side, x in (("Left", -1), ("Right", 1))]
    if "tail" in kinds:
        out.append(part("Tail", "Cone", trim, (0, h * 0.25, w * 0.55), (w * 0.16, h * 0.4, w * 0.16), [70, 0, 0]))
    if "antenna" in kinds:
        out.append(part("Antenna", "Cylinder", trim, (0, h * 1.12, 0), (w * 0.05, h * 0.18, w * 0.05)))
    if "hat" in kinds:
        out.append(part("Hat", "Cone", trim, (0, h * 1.15, 0), (w * 0.7, h * 0.3, w * 0.7)))
    if "crown" in kinds:
        out.append(part("Crown", "Cylinder", trim, (0, h * 1.04, 0), (w * 0.5, h * 0.08, w * 0.5)))
    if "spikes" in kinds:
        out += [part("Spike%d" % i, "Cone", trim, (x * w * 0.25, h * 0.9, w * 0.3), (w * 0.12, h * 0.18, w * 0.12),
                     [30, 0, 0]) for i, x in enumerate((-1, 0, 1))]
    if "tentacles" in kinds:
        out += [part("Tentacle%d" % i, "Capsule", trim, (x * w * 0.4, h * 0.12, z * w * 0.4),
                     (w * 0.14, h * 0.25, w * 0.14), [0, 0, 80 * x]) for i, (x, z) in
                enumerate(((-1, 1), (1, 1), (-1, -1), (1, -1)))]
    return out


def boss_entry(n, name, level, mesh, skin, trim, kinds):
    size = 1.6 + 1.6 * (n - 1) / 19  # from 1.6 units for the first boss to 3.2 for the last
    width = size * 0.8
    mass = round(1.5 + 0.15 * n, 2)
    return {
        "name": "Boss%d" % n,
        "tag": "Enemy",
        "components": [
            {"type": "RigidBody", "mass": mass, "useGravity": True},
            {"type": "BoxCollider", "size": [round(width, 3), round(size, 3), round(width, 3)],
             "center": [0, round(size / 2, 3), 0]},
            {"type": "Animator", "controller": "Bosses/Animators/Boss"},
            {"type": "Enemy", "nameIndex": "Boss%d" % n, "icon": "Sprites/Bosses/Boss%d" % n,
             # The knock-back is in proportion to the mass: every boss leaves at the same
             # speed, fast enough to slide through the arena's walls and pay out their gems.
             "force": round(mass * KNOCK_SPEED, 1), "enemyLevel": level,
             "mesh": {"object": "Figure/Body", "component": "MeshRenderer"},
             "toShake": {"object": "Figure"}, "animator": {"object": "", "component": "Animator"},
             "tEnemyLevel": {"object": "Level", "component": "TextLabel"}},
        ],
        "children": [
            {"name": "Figure", "children": [
                part("Body", mesh, "Bosses/Materials/Boss%dSkin" % n, (0, size * 0.42, 0),
                     (width, size * (0.42 if mesh in ("Box", "Cylinder", "Capsule") else 0.84), width)),
                part("Head", "Sphere", "Bosses/Materials/Boss%dSkin" % n, (0, size * 0.9, 0), (width * 0.55,) * 3),
            ] + parts_for(kinds, size, "Bosses/Materials/Boss%dSkin" % n, "Bosses/Materials/Boss%dTrim" % n)},
            {"name": "Level", "transform": t((0, size + 0.9, 0)),
             "components": [{"type": "Canvas", "renderMode": "WorldSpace"},
                            {"type": "RectTransform", "offsetMin": [-1.4, -0.4], "offsetMax": [1.4, 0.4]},
                            {"type": "TextLabel", "text": "LVL. %d" % level, "fontSize": 0.7,
                             "alignment": "MiddleCenter", "color": "#FF3B30FF"}]},
        ],
    }


def material(colour):
    return {"type": "Material", "colors": [{"name": "_Color", "value": colour}]}


def write(path, header, document):
    with open(path, "w") as out:
        out.write(header + json.dumps(document, indent=1) + "\n")


def main():
    os.makedirs(MATERIALS, exist_ok=True)
    for n, (name, level, mesh, skin, trim, kinds) in enumerate(BOSSES_SPEC, start=1):
        header = "// Boss %d, the %s: met at level %d, boss level %d.\n" % (n, name.lower(), n, level)
        write(os.path.join(BOSSES, "Boss%d.json" % n), header, boss_entry(n, name, level, mesh, skin, trim, kinds))
        write(os.path.join(MATERIALS, "Boss%dSkin.json" % n), "// The %s's skin.\n" % name.lower(), material(skin))
        write(os.path.join(MATERIALS, "Boss%dTrim.json" % n), "// The %s's trim.\n" % name.lower(), material(trim))


if __name__ == "__main__":
    main()
