"""Checks every .glb under a folder against the models' contract: well-formed
glTF binary, accessors inside the buffer, joint indices inside the skin, the
triangle and joint budgets, the part names and clips each kind of file must
carry, keys in order, unit rotations, each clip as long as its animator
state in content; then
re-imports each file with Blender's importer when run inside Blender. Prints
one line per file and the folder's total brotli size; exits non-zero on a fault.

  blender --background --factory-startup --python tools/models/check_models.py -- content/Models
  python3 tools/models/check_models.py content/Models      (without the re-import)"""

import contextlib
import glob
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

HERO_CLIPS = {"Idle", "Run", "LeanLeft", "LeanRight", "Swim", "Land", "Fly", "Trip", "Dash", "PunchCharge", "Punch",
              "Fire", "Cast", "CastEnd", "Dance", "Die"}
BOSS_CLIPS = {"Idle", "Attack", "TakeHit", "KnockedOut"}
MAX_JOINTS = 30
# Per folder: the triangles a mesh may have and the clips every file carries.
RULES = {"Heroes": (3000, HERO_CLIPS), "Bosses": (4000, BOSS_CLIPS), "World": (3000, set())}
# The mesh names the game looks parts up by, per file; a file not listed needs none in particular.
PARTS = {"Ghost": ["Ghost"], "Bubble": ["Bubble"], "Gate": ["Frame", "Pane"], "Wall": ["Brick"],
         "Saw": ["Blade", "Piece0", "Piece1", "Piece2", "Mount"], "Portal": ["Arch", "Swirl"], "Decor": ["Tree", "Bush", "Rock", "Flower", "Fence"],
         "Pickups": ["Gem", "Orb", "Cube", "Magnet"]}


def expected_parts(path, folder):
    name = os.path.splitext(os.path.basename(path))[0]
    if folder == "Bosses":
        return ["Body"]
    if folder == "Heroes" and name.startswith("Hero"):
        return ["Form1", "Form2", "Form3"]
    return PARTS.get(name)
BROTLI_BUDGET = 800_000
# The animation controllers whose states the clips play, per folder.
CONTROLLERS = {"Heroes": "Runner/Animators/HeroBody.json", "Bosses": "Bosses/Animators/Boss.json"}
_SIZES = {5120: 1, 5121: 1, 5122: 2, 5123: 2, 5125: 4, 5126: 4}
_COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def read_glb(path):
    data = open(path, "rb").read()
    magic, version, length = struct.unpack_from("<III", data)
    if magic != 0x46546C67 or version != 2 or length != len(data):
        raise ValueError("not a glTF 2 binary of its own length")
    json_length, json_type = struct.unpack_from("<II", data, 12)
    if json_type != 0x4E4F534A:
        raise ValueError("first chunk is not JSON")
    document = json.loads(data[20:20 + json_length])
    offset = 20 + json_length
    bin_length, bin_type = struct.unpack_from("<II", data, offset)
    if bin_type != 0x004E4942:
        raise ValueError("second chunk is not BIN")
    return document, data[offset + 8:offset + 8 + bin_length]


def accessor_values(document, binary, index):
    accessor = document["accessors"][index]
    view = document["bufferViews"][accessor["bufferView"]]
    width = _SIZES[accessor["componentType"]] * _COMPONENTS[accessor["type"]]
    start = view["byteOffset"] + accessor.get("byteOffset", 0)
    end = start + width * accessor["count"]
    if end > view["byteOffset"] + view["byteLength"] or end > len(binary):
        raise ValueError("accessor %d runs past its buffer view" % index)
    code = {5121: "B", 5123: "H", 5125: "I", 5126: "f", 5120: "b", 5122: "h"}[accessor["componentType"]]
    return struct.unpack_from("<%d%s" % (accessor["count"] * _COMPONENTS[accessor["type"]], code), binary, start)


def state_lengths(content, folder):
    """State name -> length of the controller the folder's clips serve (none for props)."""
    path = os.path.join(content, CONTROLLERS.get(folder, ""))
    if folder not in CONTROLLERS or not os.path.isfile(path):
        return {}
    text = open(path).read()
    controller = json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))
    return {state["name"]: state["length"] for state in controller["states"]}


def clip_problems(document, binary, lengths):
    """Keys in time order, unit rotations, and each state's clip as long as the state."""
    problems = []
    for animation in document.get("animations", []):
        end = 0.0
        for sampler, channel in zip(animation["samplers"], animation["channels"]):
            times = accessor_values(document, binary, sampler["input"])
            values = accessor_values(document, binary, sampler["output"])
            if list(times) != sorted(times):
                problems.append("%s: keys out of time order" % animation["name"])
            if channel["target"]["path"] == "rotation" and any(
                    abs(sum(v * v for v in values[i:i + 4]) - 1) > 1e-3 for i in range(0, len(values), 4)):
                problems.append("%s: a rotation that is not a unit quaternion" % animation["name"])
            end = max(end, times[-1])
        state = lengths.get(animation["name"])
        if state is not None and abs(end - state) > 1e-3:
            problems.append("%s: %.3f s long, its state %.3f s" % (animation["name"], end, state))
    return problems


def check_file(path, folder, lengths):
    """Problems of one file, and its summary line."""
    document, binary = read_glb(path)
    max_tris, clips = RULES[folder]
    problems = []
    joints = len(document["skins"][0]["joints"]) if document.get("skins") else 0
    if joints > MAX_JOINTS:
        problems.append("%d joints, more than %d" % (joints, MAX_JOINTS))
    meshes = []
    for mesh in document["meshes"]:
        tris = 0
        for primitive in mesh["primitives"]:
            indices = accessor_values(document, binary, primitive["indices"])
            vertices = document["accessors"][primitive["attributes"]["POSITION"]]["count"]
            if max(indices) >= vertices:
                problems.append("%s: an index past its vertices" % mesh["name"])
            if "JOINTS_0" in primitive["attributes"] and max(
                    accessor_values(document, binary, primitive["attributes"]["JOINTS_0"])) >= joints:
                problems.append("%s: a joint index past the skin" % mesh["name"])
            for accessor in primitive["attributes"].values():
                accessor_values(document, binary, accessor)
            tris += len(indices) // 3
        if tris > max_tris:
            problems.append("%s: %d triangles, more than %d" % (mesh["name"], tris, max_tris))
        meshes.append("%s %d" % (mesh["name"], tris))
    parts = expected_parts(path, folder)
    if parts is not None and [m["name"] for m in document["meshes"]] != parts:
        problems.append("meshes %s, expected %s" % ([m["name"] for m in document["meshes"]], parts))
    names = {a["name"] for a in document.get("animations", [])}
    if names != clips:
        problems.append("clips %s, expected %s" % (sorted(names), sorted(clips)))
    problems += clip_problems(document, binary, lengths)
    line = "%-40s %6d B  joints %2d  %s  clips %d" % (os.path.relpath(path, os.path.dirname(os.path.dirname(path))),
                                                      os.path.getsize(path), joints, ", ".join(meshes), len(names))
    return problems, line


def reimport(path):
    """Problems Blender's importer has with the file (none outside Blender)."""
    try:
        import bpy
        from blender_compat import allow_gltf_import
    except ImportError:
        return []
    allow_gltf_import()
    bpy.ops.wm.read_factory_settings(use_empty=True)
    try:
        with contextlib.redirect_stdout(io.StringIO()):  # the importer's progress lines
            bpy.ops.import_scene.gltf(filepath=path)
    except RuntimeError as error:
        return ["Blender cannot import it: %s" % str(error).splitlines()[0]]
    return []


def brotli_size(paths):
    if not shutil.which("brotli"):
        return None
    return sum(len(subprocess.run(["brotli", "-c", p], capture_output=True, check=True).stdout) for p in paths)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else sys.argv[1:]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content",
                                             "Models")
    paths = sorted(glob.glob(os.path.join(root, "*", "*.glb")))
    content = os.path.dirname(os.path.abspath(root))
    faults = 0
    for path in paths:
        folder = os.path.basename(os.path.dirname(path))
        try:
            problems, line = check_file(path, folder, state_lengths(content, folder))
            problems += reimport(path)
        except (ValueError, KeyError, struct.error) as error:
            problems, line = [str(error)], path
        print(line)
        for problem in problems:
            print("  FAULT " + problem)
        faults += len(problems)
    total = brotli_size(paths)
    if total is not None:
        print("%d files, %d bytes with brotli (budget %d)" % (len(paths), total, BROTLI_BUDGET))
        if total > BROTLI_BUDGET:
            faults += 1
            print("  FAULT over the brotli budget")
    sys.exit(1 if faults else 0)


main()
