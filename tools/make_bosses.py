#!/usr/bin/env python3
"""Writes the twenty bosses content/Bosses/Boss<N>.json.

Each boss is met at level N (the level flow's `bosses` list is in level
order), so `enemyLevel` rises with N. Each has its own key (`nameIndex`
"Boss<N>", the key its collection slot reads), its portrait
"Sprites/Bosses/Boss<N>" and its model "Models/Bosses/Boss<N>" (made by
tools/models/, after the portrait), larger as the levels rise.

Run from the repository root: python3 tools/make_bosses.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BOSSES = os.path.join(ROOT, "content", "Bosses")

# The speed a punch gives a boss along the arena (the impulse per unit of mass).
KNOCK_SPEED = 11.0

# name, level
BOSSES_SPEC = [
    ("Slime", 5),
    ("Goblin", 8),
    ("Imp", 11),
    ("Mummy", 14),
    ("Robot", 17),
    ("Yeti", 20),
    ("Scarecrow", 23),
    ("Ogre", 26),
    ("Golem", 29),
    ("Pharaoh", 32),
    ("Werewolf", 35),
    ("Cyclops", 38),
    ("Knight", 41),
    ("Kraken", 44),
    ("Samurai", 48),
    ("Minotaur", 52),
    ("Frost Giant", 56),
    ("Lava Titan", 60),
    ("Dragon", 65),
    ("Overlord", 70),
]


def boss_entry(n, level):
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
             "mesh": {"object": "Figure/Body", "component": "SkinnedMeshRenderer"},
             "toShake": {"object": "Figure"}, "animator": {"object": "", "component": "Animator"},
             "tEnemyLevel": {"object": "Level", "component": "TextLabel"}},
        ],
        "children": [
            # The model faces -z, at the hero coming up the track; white, so its own colours show.
            {"name": "Figure", "children": [
                {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "model": "Models/Bosses/Boss%d" % n,
                                                 "materials": ["Bosses/Materials/Body"]}]}]},
            {"name": "Level", "transform": {"position": [0, round(size + 0.9, 3), 0]},
             "components": [{"type": "Canvas", "renderMode": "WorldSpace"},
                            {"type": "RectTransform", "offsetMin": [-1.4, -0.4], "offsetMax": [1.4, 0.4]},
                            {"type": "TextLabel", "text": "LVL. %d" % level, "fontSize": 0.7,
                             "alignment": "MiddleCenter", "color": "#FF3B30FF"}]},
        ],
    }


def write(path, header, document):
    with open(path, "w") as out:
        out.write(header + json.dumps(document, indent=1) + "\n")


def main():
    for n, (name, level) in enumerate(BOSSES_SPEC, start=1):
        header = "// Boss %d, the %s: met at level %d, boss level %d.\n" % (n, name.lower(), n, level)
        write(os.path.join(BOSSES, "Boss%d.json" % n), header, boss_entry(n, level))


if __name__ == "__main__":
    main()
