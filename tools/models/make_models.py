"""Builds every model and writes content/Models/**/*.glb. Run inside Blender
(tools/models/make_models.sh) or any Python 3 with numpy."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import boss_clips  # noqa: E402
import bosses  # noqa: E402
import glb_writer  # noqa: E402
import hero_bodies  # noqa: E402
import hero_clips  # noqa: E402
import hero_kinds  # noqa: E402
import skeletons  # noqa: E402
import world_props  # noqa: E402

MODELS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "content", "Models")

# The kinds that do not run on their feet: their Run clip, and how high they play every clip.
OFF_THE_GROUND = {
    "HeroGhost": dict(run=hero_clips.float_cycle, height=hero_clips.HOVER),
    "HeroSilverSurfer": dict(run=hero_clips.surf_cycle, height=hero_clips.BOARD_HEIGHT, grounded="Board"),
}


def heroes():
    folder = os.path.join(MODELS, "Heroes")
    os.makedirs(folder, exist_ok=True)
    clips = hero_clips.hero_clips()
    glb_writer.write(os.path.join(folder, "Ghost.glb"), [("Ghost", hero_bodies.ghost_model())], skeletons.HERO, clips)
    glb_writer.write(os.path.join(folder, "Bubble.glb"), [("Bubble", hero_bodies.bubble_model())], skeletons.HERO,
                     clips)
    for kind, build in hero_kinds.KINDS.items():
        forms = [("Form%d" % form, build(form)) for form in (1, 2, 3)]
        kind_clips = hero_clips.hero_clips(**OFF_THE_GROUND.get(kind, {}))
        glb_writer.write(os.path.join(folder, kind + ".glb"), forms, skeletons.HERO, kind_clips)


def boss_files():
    """Bosses are built facing +Z like the heroes and written facing -Z, towards the hero."""
    folder = os.path.join(MODELS, "Bosses")
    os.makedirs(folder, exist_ok=True)
    for index in range(bosses.BOSS_COUNT):
        model, h = bosses.boss_model(index)
        glb_writer.write(os.path.join(folder, "Boss%d.glb" % (index + 1)), [("Body", model)], skeletons.boss(h),
                         boss_clips.boss_clips(h), face_back=True)


def world():
    folder = os.path.join(MODELS, "World")
    os.makedirs(folder, exist_ok=True)
    for name, build in world_props.PROPS.items():
        glb_writer.write(os.path.join(folder, name + ".glb"), build())


def main():
    heroes()
    boss_files()
    world()


if __name__ == "__main__":
    main()
