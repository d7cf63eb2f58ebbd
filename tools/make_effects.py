#!/usr/bin/env python3
"""Writes the effects toolkit's content from one table: the per-hero effect
templates under content/Effects/Heroes ("Evolve" and "Collect" + hero kind +
"Dark"/"Light", each a copy of Effects/Evolve or Effects/Collect in the hero's
colour) and the toolkit's lists in content/Track/VfxManager.json (effects,
sprites, colours). The output is committed; run again only to change them."""

import json
import os
import sys

from hero_palette import HERO_COLOURS
from raster import mix

MODES = ("Dark", "Light")

# The effects other scripts ask for by name, with their templates.
NAMED_EFFECTS = ["PunchEffect", "GemExplosion", "FloatingDiamand", "FloatingText", "FlashTornado", "SurferCharge",
                 "IceGirlCharge"]

# Per base effect, its particle parts: (object path below the root, whether it is the soft flash).
BASE_EFFECTS = {
    "Evolve": [("", False), ("Flash", True), ("Rise", False)],
    "Collect": [("", False), ("Flash", True)],
}

# Additive glow reads well on a dark ground; on a light ground it washes out,
# so Light effects blend normally in a deeper shade of the hero's colour.
MODE_MATERIALS = {"Dark": "Effects/Materials/Glow", "Light": "Effects/Materials/Soft"}


def part_colour(hero_colour, mode, flash):
    shade = hero_colour if mode == "Dark" else mix(hero_colour, "#000000", 0.2)
    return mix(shade, "#FFFFFF", 0.5) if flash else shade


def variant(base, kind, mode):
    overrides = []
    for path, flash in BASE_EFFECTS[base]:
        where = {"object": path} if path else {}
        overrides.append(dict(where, component="ParticleSystem",
                              fields={"main": {"startColor": part_colour(HERO_COLOURS[kind], mode, flash)}}))
        overrides.append(dict(where, component="ParticleSystemRenderer", fields={"materials": [MODE_MATERIALS[mode]]}))
    return {"template": "Effects/" + base, "name": base + kind + mode, "overrides": overrides}


def write_json(path, comment, value):
    """Writes `value` after a // comment."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("// " + comment + "\n" + json.dumps(value, indent=1) + "\n")


def vfx_manager():
    prefabs = [{"name": name, "prefab": "Effects/" + name} for name in NAMED_EFFECTS]
    for base in BASE_EFFECTS:
        prefabs += [{"name": base + kind + mode, "prefab": "Effects/Heroes/" + base + kind + mode}
                    for kind in HERO_COLOURS for mode in MODES]
    return {
        "name": "VfxManager",
        "components": [{
            "type": "VfxManager",
            "darkMaterial": "Track/Materials/GroundDark",
            "obstacleMaterial": "Track/Materials/Obstacle",
            "prefabs": prefabs,
            "sprites": [{"name": "Sprite" + kind, "sprite": "Track/Sprites/" + kind} for kind in HERO_COLOURS],
            "colors": [{"name": "Color" + kind, "color": colour} for kind, colour in HERO_COLOURS.items()],
        }],
    }


def main(root):
    for base in BASE_EFFECTS:
        for kind in HERO_COLOURS:
            for mode in MODES:
                path = os.path.join(root, "Effects", "Heroes", base + kind + mode + ".json")
                write_json(path, "Written by tools/make_effects.py: %s in %s's colour, %s ground." % (base, kind, mode),
                           variant(base, kind, mode))
    write_json(os.path.join(root, "Track", "VfxManager.json"),
               "The effects toolkit: effect templates, hero sprites and hero colours by name. "
               "Written by tools/make_effects.py.", vfx_manager())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
