"""Writes a model as a glTF 2.0 binary: its meshes (one primitive per
material), the skeleton and its skin, and the clips, with compact vertex
types (byte colours, joints and weights) and only the authored keys. Written
by hand rather than by Blender's exporter so that every file shares the same
skeleton layout, holds no timestamps or versions, and stays small."""

import json
import math
import struct

import numpy as np

from model import MATERIALS

_FLOAT, _UBYTE, _USHORT = 5126, 5121, 5123
_ARRAY, _ELEMENTS = 34962, 34963

_MATERIAL_DEFS = {
    "Skin": {},
    "Tint": {},
    "Glass": {"alphaMode": "BLEND"},
    "Glow": {"extensions": {"KHR_materials_unlit": {}}},
}


def euler_quaternion(degrees):
    """(x, y, z, w) of the rotation applying X, then Y, then Z, as model.rotation_matrix does."""
    half = [math.radians(a) / 2 for a in degrees]
    qx = np.array([math.sin(half[0]), 0, 0, math.cos(half[0])])
    qy = np.array([0, math.sin(half[1]), 0, math.cos(half[1])])
    qz = np.array([0, 0, math.sin(half[2]), math.cos(half[2])])
    return _multiply(qz, _multiply(qy, qx))


def _multiply(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return np.array([aw * bx + ax * bw + ay * bz - az * by,
                     aw * by - ax * bz + ay * bw + az * bx,
                     aw * bz + ax * by - ay * bx + az * bw,
                     aw * bw - ax * bx - ay * by - az * bz])


class _Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors = [], []
        self._shared = {}

    def add(self, array, component, kind, target=None, normalized=False, bounds=False):
        raw = np.ascontiguousarray(array).tobytes()
        key = (raw, component, kind, normalized)
        if key in self._shared:
            return self._shared[key]
        while len(self.data) % 4:
            self.data.append(0)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(raw)}
        if target:
            view["target"] = target
        self.data += raw
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component,
                    "count": len(array), "type": kind}
        if normalized:
            accessor["normalized"] = True
        if bounds:
            accessor["min"] = [round(float(v), 6) for v in np.atleast_1d(np.min(array, axis=0))]
            accessor["max"] = [round(float(v), 6) for v in np.atleast_1d(np.max(array, axis=0))]
        self.accessors.append(accessor)
        self._shared[key] = len(self.accessors) - 1
        return self._shared[key]


def _turned(points):
    """Half a turn about Y: a model built facing +Z made to face -Z."""
    return np.asarray(points, dtype=np.float64) * (-1, 1, -1)


def write(path, meshes, skeleton=None, clips=(), face_back=False):
    """`meshes`: (node name, Model) pairs; `skeleton`: joints (name, parent, rest) or None
    for a rigid prop; `clips`: Clip objects (clips.py)."""
    buffer = _Buffer()
    nodes, scene = [], []
    flip = _turned if face_back else (lambda p: np.asarray(p, dtype=np.float64))
    skins = []
    if skeleton:
        rest = {name: flip(position) for name, _, position in skeleton}
        index = {name: i for i, (name, _, _) in enumerate(skeleton)}
        for name, parent, _ in skeleton:
            local = rest[name] - (rest[parent] if parent else 0)
            nodes.append({"name": name, "translation": [round(float(v), 6) for v in local]})
        for name, parent, _ in skeleton:
            if parent:
                nodes[index[parent]].setdefault("children", []).append(index[name])
            else:
                scene.append(index[name])
        inverse_bind = np.array([np.eye(4) for _ in skeleton], dtype=np.float32)
        for i, (name, _, _) in enumerate(skeleton):
            inverse_bind[i, 3, :3] = -rest[name]  # column-major: the translation is the last column
        skins.append({"name": "Skin", "joints": list(range(len(skeleton))), "skeleton": scene[0],
                      "inverseBindMatrices": buffer.add(inverse_bind.reshape(-1, 16), _FLOAT, "MAT4")})

    used = [m for m in MATERIALS if any(m in model.primitives() for _, model in meshes)]
    gltf_meshes = []
    for name, model in meshes:
        primitives = []
        for material, p in model.primitives().items():
            attributes = {
                "POSITION": buffer.add(flip(p["positions"]).astype(np.float32), _FLOAT, "VEC3", _ARRAY, bounds=True),
                "NORMAL": buffer.add(flip(p["normals"]).astype(np.float32), _FLOAT, "VEC3", _ARRAY),
                "COLOR_0": buffer.add(p["colours"], _UBYTE, "VEC4", _ARRAY, normalized=True),
            }
            if skeleton:
                joints = np.zeros((len(p["joints"]), 4), dtype=np.uint8)
                joints[:, 0] = p["joints"]
                weights = np.zeros_like(joints)
                weights[:, 0] = 255
                attributes["JOINTS_0"] = buffer.add(joints, _UBYTE, "VEC4", _ARRAY)
                attributes["WEIGHTS_0"] = buffer.add(weights, _UBYTE, "VEC4", _ARRAY, normalized=True)
            indices = buffer.add(p["triangles"].reshape(-1), _USHORT, "SCALAR", _ELEMENTS)
            primitives.append({"attributes": attributes, "indices": indices, "material": used.index(material)})
        gltf_meshes.append({"name": name, "primitives": primitives})
        node = {"name": name, "mesh": len(gltf_meshes) - 1}
        if skeleton:
            node["skin"] = 0
        nodes.append(node)
        scene.append(len(nodes) - 1)

    animations = [_animation(clip, buffer, skeleton, face_back) for clip in clips]
    document = {
        "asset": {"version": "2.0", "generator": "Evo Run tools/models"},
        "scene": 0,
        "scenes": [{"nodes": scene}],
        "nodes": nodes,
        "meshes": gltf_meshes,
        "materials": [dict({"name": m, "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1],
                                                                 "metallicFactor": 0.0, "roughnessFactor": 1.0}},
                           **_MATERIAL_DEFS[m]) for m in used],
    }
    if "Glow" in used:
        document["extensionsUsed"] = ["KHR_materials_unlit"]
    if skins:
        document["skins"] = skins
    if animations:
        document["animations"] = animations
    document["accessors"] = buffer.accessors
    document["bufferViews"] = buffer.views
    document["buffers"] = [{"byteLength": len(buffer.data)}]
    _write_glb(path, document, bytes(buffer.data))


def _animation(clip, buffer, skeleton, face_back):
    index = {name: i for i, (name, _, _) in enumerate(skeleton)}
    rest = {name: np.asarray(position, dtype=np.float64) for name, _, position in skeleton}
    parent_of = {name: parent for name, parent, _ in skeleton}
    samplers, channels = [], []
    for joint, path, keys in clip.channels():
        times = np.array([t for t, _ in keys], dtype=np.float32)
        if path == "rotation":
            values = np.array([euler_quaternion(v) for _, v in keys])
            if face_back:
                values *= (-1, 1, -1, 1)
        else:
            local = rest[joint] - (rest[parent_of[joint]] if parent_of[joint] else 0)
            values = np.array([local + np.asarray(v) for _, v in keys])
            if face_back:
                values *= (-1, 1, -1)
        kind = "VEC4" if path == "rotation" else "VEC3"
        samplers.append({"input": buffer.add(times, _FLOAT, "SCALAR", bounds=True),
                         "output": buffer.add(values.astype(np.float32), _FLOAT, kind),
                         "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": index[joint], "path": path}})
    return {"name": clip.name, "samplers": samplers, "channels": channels}


def _write_glb(path, document, binary):
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 0x46546C67, 2, total))
        out.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        out.write(struct.pack("<II", len(binary), 0x004E4942) + binary)
