"""A model under construction: unit shapes placed, coloured and bound to one
joint each (a jointed toy), gathered into one mesh per form with a primitive
per material. Colours are hex strings in the game's (sRGB) space."""

import math

import numpy as np

MATERIALS = ("Skin", "Tint", "Glass", "Glow")


def rgba(colour, alpha=1.0):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4)) + (round(alpha * 255),)


def shade(colour, amount):
    """`colour` moved towards black (amount < 0) or white (amount > 0)."""
    r, g, b, _ = rgba(colour)
    target = 255 if amount > 0 else 0
    mix = abs(amount)
    return "#%02X%02X%02X" % tuple(round(c + (target - c) * mix) for c in (r, g, b))


def rotation_matrix(degrees):
    """Rotation by Euler angles in degrees, applied X, then Y, then Z."""
    rx, ry, rz = (math.radians(a) for a in degrees)
    cx, sx, cy, sy, cz, sz = math.cos(rx), math.sin(rx), math.cos(ry), math.sin(ry), math.cos(rz), math.sin(rz)
    mx = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    my = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    mz = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return mz @ my @ mx


# The files must come out byte for byte the same on every run, so per-vertex sums are written out
# term by term: a matrix product may go to a threaded BLAS, whose order of adding can change the
# last bits from run to run.
def _turned(points, rotation):
    return np.stack([points[:, 0] * r[0] + points[:, 1] * r[1] + points[:, 2] * r[2] for r in rotation], axis=1)


def vertex_normals(points, tris):
    face = np.cross(points[tris[:, 1]] - points[tris[:, 0]], points[tris[:, 2]] - points[tris[:, 0]])
    normals = np.zeros_like(points)
    for k in range(3):
        np.add.at(normals, tris[:, k], face)
    length = np.sqrt(normals[:, 0] ** 2 + normals[:, 1] ** 2 + normals[:, 2] ** 2)[:, None]
    return normals / np.maximum(length, 1e-12)


def _outward(points, tris):
    """The triangles wound counter-clockwise seen from outside (a positive volume)."""
    a, b, c = points[tris[:, 0]], points[tris[:, 1]], points[tris[:, 2]]
    volume = np.einsum("ij,ij->i", a, np.cross(b, c)).sum()
    return tris if volume >= 0 else tris[:, ::-1]


class Model:
    """Parts of one mesh. Each part: a unit shape, its size (radii), place and turn,
    a colour and the joint that carries it."""

    def __init__(self, joints):
        self.joints = list(joints)
        self.parts = {m: [] for m in MATERIALS}

    def add(self, shape, size, at, colour, joint, turn=(0, 0, 0), material="Skin", alpha=1.0):
        points, tris = shape
        placed = _turned(points * np.asarray(size, dtype=np.float64), rotation_matrix(turn))
        placed += np.asarray(at, dtype=np.float64)
        centre = placed.mean(axis=0)
        tris = _outward(placed - centre, tris)
        self.parts[material].append((placed, tris, rgba(colour, alpha), self.joints.index(joint)))

    def pair(self, shape, size, at, colour, joint, turn=(0, 0, 0), material="Skin", alpha=1.0):
        """The part on the +X side (joint ..._L) and its mirror image (..._R)."""
        self.add(shape, size, at, colour, joint, turn, material, alpha)
        mirrored_joint = joint[:-2] + "_R" if joint.endswith("_L") else joint
        points, tris = shape
        self.add((points * (-1, 1, 1), tris), size, (-at[0], at[1], at[2]), colour, mirrored_joint,
                 (turn[0], -turn[1], -turn[2]), material, alpha)

    def primitives(self):
        """Per material used: positions, normals, RGBA bytes, joint indices and triangles."""
        out = {}
        for material, parts in self.parts.items():
            if not parts:
                continue
            positions, normals, colours, joints, tris, base = [], [], [], [], [], 0
            for placed, part_tris, colour, joint in parts:
                positions.append(placed)
                normals.append(vertex_normals(placed, part_tris))
                colours.append(np.tile(np.array(colour, dtype=np.uint8), (len(placed), 1)))
                joints.append(np.full(len(placed), joint, dtype=np.uint8))
                tris.append(part_tris + base)
                base += len(placed)
            out[material] = {
                "positions": np.vstack(positions).astype(np.float32),
                "normals": np.vstack(normals).astype(np.float32),
                "colours": np.vstack(colours),
                "joints": np.concatenate(joints),
                "triangles": np.vstack(tris).astype(np.uint16),
            }
        return out
