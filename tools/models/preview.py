"""Renders contact sheets of the generated models with Blender's EEVEE, to
judge them at phone size: every hero body (a row per kind: ghost, bubble, the
three forms) and every boss, seen from the front and from the run camera
(behind and above). Run by make_models.sh --preview:

  blender --background --factory-startup --python tools/models/preview.py -- OUT_DIR [CLIP FRAME]

With CLIP and FRAME the characters are posed at that frame of that clip (a file
without the clip stands at rest); by default at the start of Idle."""

import glob
import json
import math
import os
import re
import sys

import bpy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from blender_compat import allow_gltf_import  # noqa: E402
MODELS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "content", "Models")
sys.path.insert(0, os.path.dirname(HERE))
from hero_palette import HERO_COLOURS  # noqa: E402

HERO_ORDER = ["HeroGhost", "HeroFlash", "HeroHulk", "HeroIronMan", "HeroHarley", "HeroIceGirl", "HeroSharkMan",
              "HeroSilverSurfer"]


def _linear(channel):
    return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4


def _game_colours(obj, tint):
    """The file's colours are the game's sRGB values; Blender reads them as linear. Tint-material
    faces take the hero colour, as the game's startingMats do."""
    mesh = obj.data
    colours = mesh.color_attributes[0]
    tint_rgb = [_linear(int(tint[i:i + 2], 16) / 255) for i in (1, 3, 5)] if tint else (1, 1, 1)
    tinted_materials = {i for i, m in enumerate(mesh.materials) if tint and m.name.split(".")[0] == "Tint"}
    per_corner = colours.domain == "CORNER"
    tinted = set()
    for polygon in mesh.polygons:
        if polygon.material_index in tinted_materials:
            tinted.update(polygon.loop_indices if per_corner else polygon.vertices)
    for i, element in enumerate(colours.data):
        c = element.color
        rgb = [_linear(v) * (tint_rgb[k] if i in tinted else 1) for k, v in enumerate(c[:3])]
        element.color = rgb + [c[3]]


def import_glb(path, at, show=None, clip=None, tint=None, face_front=False):
    """Imports `path`, moves it to `at`, keeps only the mesh named `show`, poses it; `face_front`
    turns a boss (which faces -Z in its file) to face the front camera like the heroes."""
    before, actions_before = set(bpy.data.objects), set(bpy.data.actions)
    bpy.ops.import_scene.gltf(filepath=path)
    added = [o for o in bpy.data.objects if o not in before]
    for obj in [o for o in added if o.type == "MESH" and show is not None and o.name.split(".")[0] != show]:
        bpy.data.objects.remove(obj)
    for obj in [o for o in bpy.data.objects if o not in before]:
        if obj.type == "MESH":
            _game_colours(obj, tint)
        if obj.parent is None:
            obj.location = (obj.location[0] + at[0], obj.location[1], obj.location[2] + at[1])
            if face_front:
                obj.rotation_mode = "XYZ"
                obj.rotation_euler = (obj.rotation_euler[0], obj.rotation_euler[1], obj.rotation_euler[2] + math.pi)
        if obj.type == "ARMATURE" and obj.animation_data is not None:
            mine = [x for x in bpy.data.actions if x not in actions_before and x.name.startswith("%s_" % clip)]
            obj.animation_data.action = mine[0] if mine else None
            if not mine:
                for bone in obj.pose.bones:
                    bone.rotation_quaternion = (1, 0, 0, 0)
                    bone.location = (0, 0, 0)


def game_sizes():
    """Each hero kind's three form sizes and the bubble's scale from the runner's content, so the
    sheet shows the growth the game gives each stage."""
    text = open(os.path.join(os.path.dirname(MODELS), "Runner", "Runner.json")).read()
    runner = json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))
    sizes, bubble = {}, 1.0

    def visit(entry):
        nonlocal bubble
        for component in entry.get("components", []):
            if "heroType" in component and "evoSizes" in component:
                sizes[component["heroType"]] = component["evoSizes"]
            bubble = component.get("bubbleCharacterScale", bubble)
        for child in entry.get("children", []):
            visit(child)

    visit(runner)
    return sizes, bubble


def _scale_last(before, factor):
    for obj in [o for o in bpy.data.objects if o not in before and o.parent is None]:
        obj.scale = [v * factor for v in obj.scale]


def layout(clip=None, frame=0):
    """Heroes in rows (across: ghost, bubble, three forms, each at the game's scale; a row per kind,
    downwards), the bosses in a grid to their right, the track props below them."""
    heroes = os.path.join(MODELS, "Heroes")
    sizes, bubble_scale = game_sizes()
    for row, kind in enumerate(HERO_ORDER):
        y = -row * 3.4
        tint = HERO_COLOURS[kind]
        import_glb(os.path.join(heroes, "Ghost.glb"), (0, y), clip=clip, tint=tint)
        before = set(bpy.data.objects)
        import_glb(os.path.join(heroes, "Bubble.glb"), (2.2, y), clip=clip, tint=tint)
        _scale_last(before, bubble_scale)
        for form in (1, 2, 3):
            before = set(bpy.data.objects)
            import_glb(os.path.join(heroes, kind + ".glb"), (2.4 + form * 2.6, y), "Form%d" % form, clip)
            _scale_last(before, sizes.get(kind, (1, 1, 1))[form - 1])
    bosses = sorted(glob.glob(os.path.join(MODELS, "Bosses", "Boss*.glb")),
                    key=lambda p: int(os.path.basename(p)[4:-4]))
    for k, path in enumerate(bosses):
        import_glb(path, (14.5 + (k % 5) * 4.2, -(k // 5) * 5.0 - 1.5), clip=clip, face_front=True)
    x = 14.5
    for path in sorted(glob.glob(os.path.join(MODELS, "World", "*.glb"))):
        before = set(bpy.data.objects)
        bpy.ops.import_scene.gltf(filepath=path)
        name = os.path.basename(path)[:-4]
        for obj in [o for o in bpy.data.objects if o not in before]:
            _game_colours(obj, None)
            # a file's nodes stand together as the game builds them, but for the sets of decor
            # and pickups and the saw's broken pieces, which stand side by side
            spread = name in ("Decor", "Pickups") or obj.name.startswith("Piece")
            lift = 1.3 if name == "Saw" and obj.name != "Mount" else 0
            obj.location = (x, 0, -22 + lift)
            x += 1.6 if spread else 0
        x += 2.6
    bpy.context.scene.frame_set(frame)


def camera(name, location, rotation, scale):
    cam = bpy.data.cameras.new(name)
    cam.type = "ORTHO"
    cam.ortho_scale = scale
    obj = bpy.data.objects.new(name, cam)
    obj.location = location
    obj.rotation_euler = [math.radians(a) for a in rotation]
    bpy.context.scene.collection.objects.link(obj)
    return obj


def render(out_dir, suffix):
    """EEVEE, so the glass parts show through; the importer's materials carry the vertex colours."""
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_EEVEE"
    scene.eevee.taa_render_samples = 8
    scene.view_settings.view_transform = "Standard"
    scene.world = bpy.data.worlds.new("Sky")
    scene.world.color = (0.35, 0.5, 0.75)
    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = 3.5
    sun.rotation_euler = (math.radians(40), 0, math.radians(-30))
    scene.collection.objects.link(sun)
    # Blender's front is -Y: the file's +Z front arrives facing -Y. (centre x, centre z, size, width, height)
    regions = {"heroes": (5.2, -10.6, 28.5, 1150, 2350), "bosses": (22.9, -8.3, 23, 1600, 1700),
               "world": (30, -21, 34, 2400, 420)}
    views = {"front": (-60, 90, 0), "back": (60, 65, 180)}
    for region, (cx, cz, size, width, height) in regions.items():
        scene.render.resolution_x, scene.render.resolution_y = width, height
        for view, (distance, pitch, yaw) in views.items():
            lift = 0 if view == "front" else 60 * math.cos(math.radians(pitch)) / math.sin(math.radians(pitch))
            scene.camera = camera(view, (cx, distance, cz + lift), (pitch, 0, yaw), size)
            scene.render.filepath = os.path.join(out_dir, "%s_%s%s.png" % (region, view, suffix))
            bpy.ops.render.render(write_still=True)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out_dir = args[0] if args else os.path.join(os.path.dirname(os.path.dirname(HERE)), "build", "models")
    clip = args[1] if len(args) > 1 else "Idle"  # the pose the game shows first
    frame = int(args[2]) if len(args) > 2 else 0
    os.makedirs(out_dir, exist_ok=True)
    bpy.ops.wm.read_factory_settings(use_empty=True)
    allow_gltf_import()
    layout(clip, frame)
    render(out_dir, "" if (clip, frame) == ("Idle", 0) else "_%s%d" % (clip, frame))


if __name__ == "__main__":
    main()
