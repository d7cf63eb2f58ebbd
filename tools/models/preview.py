"""Renders contact sheets of the generated models with Blender's workbench, to
judge them at phone size: every hero body (a row per kind: ghost, bubble, the
three forms) and every boss, seen from the front and from the run camera
(behind and above). Run by make_models.sh --preview:

  blender --background --factory-startup --python tools/models/preview.py -- OUT_DIR [CLIP FRAME]

With CLIP and FRAME the characters are posed at that frame of that clip."""

import glob
import math
import os
import sys

import bpy
import numpy

# Debian's Blender 3.4 glTF importer still says numpy.bool, which numpy 1.24 removed.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "content", "Models")
HERO_ORDER = ["HeroGhost", "HeroFlash", "HeroHulk", "HeroIronMan", "HeroHarley", "HeroIceGirl", "HeroSharkMan",
              "HeroSilverSurfer"]


def import_glb(path, at, show=None, clip=None, frame=0):
    """Imports `path`, moves it to `at`, keeps only the mesh named `show`, poses it."""
    before = set(bpy.data.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    added = [o for o in bpy.data.objects if o not in before]
    for obj in [o for o in added if o.type == "MESH" and show is not None and o.name.split(".")[0] != show]:
        bpy.data.objects.remove(obj)
    for obj in [o for o in bpy.data.objects if o not in before]:
        if obj.parent is None:
            obj.location = (obj.location[0] + at[0], obj.location[1], obj.location[2] + at[1])
        if obj.type == "ARMATURE" and obj.animation_data is not None:
            action = bpy.data.actions.get(clip) if clip else None
            obj.animation_data.action = next((a for a in bpy.data.actions if clip and a.name.startswith(clip)
                                              and obj.name.split(".")[0] in a.name), action)
            if clip is None:
                obj.animation_data.action = None
                for bone in obj.pose.bones:
                    bone.rotation_quaternion = (1, 0, 0, 0)
                    bone.location = (0, 0, 0)


def layout(clip=None, frame=0):
    """Heroes in rows (across: ghost, bubble, three forms; a row per kind, downwards), the bosses
    in a grid to their right."""
    heroes = os.path.join(MODELS, "Heroes")
    for row, kind in enumerate(HERO_ORDER):
        y = -row * 2.6
        import_glb(os.path.join(heroes, "Ghost.glb"), (0, y), clip=clip, frame=frame)
        import_glb(os.path.join(heroes, "Bubble.glb"), (2.2, y), clip=clip, frame=frame)
        for form in (1, 2, 3):
            import_glb(os.path.join(heroes, kind + ".glb"), (2.2 + form * 2.4, y), "Form%d" % form, clip, frame)
    bosses = sorted(glob.glob(os.path.join(MODELS, "Bosses", "Boss*.glb")),
                    key=lambda p: int(os.path.basename(p)[4:-4]))
    for k, path in enumerate(bosses):
        import_glb(path, (13.5 + (k % 5) * 4.2, -(k // 5) * 5.0 - 1.5), clip=clip, frame=frame)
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
    regions = {"heroes": (4.7, -8.6, 21.5, 1100, 2150), "bosses": (21.9, -8.3, 23, 1600, 1700)}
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
    clip = args[1] if len(args) > 1 else None
    frame = int(args[2]) if len(args) > 2 else 0
    os.makedirs(out_dir, exist_ok=True)
    bpy.ops.wm.read_factory_settings(use_empty=True)
    layout(clip, frame)
    render(out_dir, "_%s%d" % (clip, frame) if clip else "")


main()
