"""Unit shapes the models are assembled from: rounded solids (superellipsoids,
optionally tapered or bent), rings and extruded outlines. Each returns
(positions, triangles) in its own unit space; normals come later, from the
placed mesh, so any stretch or bend keeps them right."""

import math

import numpy as np


def _signed_power(values, exponent):
    """sign(v)·|v|^e of each value, with the scalar maths library: numpy's vectorised sin, cos and
    power may round the last bit differently by an array's memory alignment, and the files must
    come out the same on every run."""
    return np.array([math.copysign(abs(v) ** exponent, v) for v in values])


def _grid_triangles(rings, segments):
    """Triangles of a closed latitude/longitude grid: vertex 0 is the south pole,
    then `rings` rings of `segments` vertices from south to north, then the north pole."""
    tris = []
    north = 1 + rings * segments
    for s in range(segments):
        s2 = (s + 1) % segments
        tris.append((0, 1 + s2, 1 + s))
        top = 1 + (rings - 1) * segments
        tris.append((north, top + s, top + s2))
    for r in range(rings - 1):
        a, b = 1 + r * segments, 1 + (r + 1) * segments
        for s in range(segments):
            s2 = (s + 1) % segments
            tris.append((a + s, a + s2, b + s2))
            tris.append((a + s, b + s2, b + s))
    return np.array(tris, dtype=np.int64)


def blob(segments=14, rings=8, roundness=1.0, squareness=1.0, taper=1.0, bend=0.0, flare=0.0):
    """A superellipsoid of radius 1: roundness and squareness 1 make a sphere, smaller values
    flatten the top and bottom (roundness) or the sides (squareness) into a rounded box or
    cylinder. `taper` is the width at the top relative to the bottom (0 makes a cone),
    `bend` curls the top towards +Z (a cape, a horn), `flare` widens the bottom."""
    lat = [-math.pi / 2 + math.pi * (r + 1) / (rings + 1) for r in range(rings)]
    lon = [2 * math.pi * s / segments for s in range(segments)]
    cu, su = _signed_power([math.cos(a) for a in lat], roundness), _signed_power([math.sin(a) for a in lat], roundness)
    cv, sv = (_signed_power([math.cos(a) for a in lon], squareness),
              _signed_power([math.sin(a) for a in lon], squareness))
    ring = np.stack([np.outer(cu, cv), np.repeat(su[:, None], segments, 1), np.outer(cu, sv)], -1).reshape(-1, 3)
    points = np.vstack([[0, -1, 0], ring, [0, 1, 0]]).astype(np.float64)
    height = (points[:, 1] + 1) / 2
    width = 1 + (taper - 1) * height + flare * (1 - height) ** 2
    points[:, 0] *= width
    points[:, 2] *= width
    points[:, 2] += bend * height ** 2
    return points, _grid_triangles(rings, segments)


def ring(segments=20, sides=8, thickness=0.25, arc=1.0):
    """A torus of outer radius 1 lying in the XZ plane; `thickness` is the tube's radius. With
    `arc` < 1 only that part of the circle from +X towards +Z, open at its ends (an arch, a U)."""
    major = 1 - thickness
    tris, points = [], []
    closed = arc >= 1
    steps = segments if closed else segments + 1
    for i in range(steps):
        a = 2 * math.pi * arc * i / segments
        for j in range(sides):
            b = 2 * math.pi * j / sides
            r = major + thickness * math.cos(b)
            points.append((r * math.cos(a), thickness * math.sin(b), r * math.sin(a)))
    for i in range(segments):
        i2 = (i + 1) % steps
        for j in range(sides):
            j2 = (j + 1) % sides
            a, b, c, d = i * sides + j, i2 * sides + j, i2 * sides + j2, i * sides + j2
            tris += [(a, c, b), (a, d, c)]
    return np.array(points, dtype=np.float64), np.array(tris, dtype=np.int64)


def _ear_clip(outline):
    """Triangles of a simple polygon given counter-clockwise."""
    index = list(range(len(outline)))
    tris = []

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    def inside(p, a, b, c):
        return cross(a, b, p) >= 0 and cross(b, c, p) >= 0 and cross(c, a, p) >= 0

    while len(index) > 3:
        for k in range(len(index)):
            i0, i1, i2 = index[k - 1], index[k], index[(k + 1) % len(index)]
            a, b, c = outline[i0], outline[i1], outline[i2]
            if cross(a, b, c) <= 0:
                continue
            if any(inside(outline[j], a, b, c) for j in index if j not in (i0, i1, i2)):
                continue
            tris.append((i0, i1, i2))
            index.pop(k)
            break
        else:
            raise ValueError("outline is not a simple counter-clockwise polygon")
    tris.append(tuple(index))
    return tris


def slab(outline, depth=1.0):
    """An outline in the XY plane (counter-clockwise, seen from +Z) extruded along Z by
    `depth`, centred on z = 0; the sides get their own vertices so they stay flat."""
    outline = [tuple(p) for p in outline]
    n = len(outline)
    front = [(x, y, depth / 2) for x, y in outline]
    back = [(x, y, -depth / 2) for x, y in outline]
    cap = _ear_clip(outline)
    points = front + back
    tris = [t for t in cap] + [(c + n, b + n, a + n) for a, b, c in cap]
    for i in range(n):
        j = (i + 1) % n
        base = len(points)
        points += [front[i], back[i], back[j], front[j]]
        tris += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
    return np.array(points, dtype=np.float64), np.array(tris, dtype=np.int64)
