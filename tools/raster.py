"""A small anti-aliased rasteriser for flat vector art, standard library only.

Shapes live in unit coordinates (0..1 across a square canvas, y down). A
`Canvas` paints them one over another at twice its size and averages every
2x2 block when it hands out its rows, which smooths the edges."""

import math

_SUPERSAMPLE = 2


class Shape:
    """A region: its bounding box (x0, y0, x1, y1) and a point test."""

    def __init__(self, box, contains):
        self.box = box
        self.contains = contains

    def __and__(self, other):
        box = (max(self.box[0], other.box[0]), max(self.box[1], other.box[1]),
               min(self.box[2], other.box[2]), min(self.box[3], other.box[3]))
        return Shape(box, lambda x, y: self.contains(x, y) and other.contains(x, y))

    def __sub__(self, other):
        return Shape(self.box, lambda x, y: self.contains(x, y) and not other.contains(x, y))

    def __or__(self, other):
        box = (min(self.box[0], other.box[0]), min(self.box[1], other.box[1]),
               max(self.box[2], other.box[2]), max(self.box[3], other.box[3]))
        return Shape(box, lambda x, y: self.contains(x, y) or other.contains(x, y))


def circle(cx, cy, r):
    rr = r * r
    return Shape((cx - r, cy - r, cx + r, cy + r), lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= rr)


def ellipse(cx, cy, rx, ry, degrees=0.0):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    reach = max(rx, ry)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1

    return Shape((cx - reach, cy - reach, cx + reach, cy + reach), inside)


def ring(cx, cy, outer, inner):
    return circle(cx, cy, outer) - circle(cx, cy, inner)


def rect(x0, y0, x1, y1):
    return Shape((x0, y0, x1, y1), lambda x, y: x0 <= x <= x1 and y0 <= y <= y1)


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= r * r

    return Shape((x0, y0, x1, y1), inside)


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    edges = list(zip(points, points[1:] + points[:1]))

    def inside(x, y):
        crossings = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings = not crossings
        return crossings

    return Shape((min(xs), min(ys), max(xs), max(ys)), inside)


def regular_polygon(cx, cy, r, sides, degrees=0.0):
    return polygon([(cx + r * math.cos(math.radians(degrees + 360 * k / sides)),
                     cy + r * math.sin(math.radians(degrees + 360 * k / sides))) for k in range(sides)])


def rotated_rect(cx, cy, width, height, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    corners = [(-width / 2, -height / 2), (width / 2, -height / 2), (width / 2, height / 2), (-width / 2, height / 2)]
    return polygon([(cx + u * c - v * s, cy + u * s + v * c) for u, v in corners])


def capsule(x0, y0, x1, y1, width):
    """A segment with round ends, `width` across."""
    r = width / 2
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-12

    def inside(x, y):
        t = min(1.0, max(0.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= r * r

    return Shape((min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r), inside)


def outline(points, width):
    """The closed outline of a polygon as round-ended strokes."""
    strokes = [capsule(a[0], a[1], b[0], b[1], width) for a, b in zip(points, points[1:] + points[:1])]
    shape = strokes[0]
    for stroke in strokes[1:]:
        shape = shape | stroke
    return shape


def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (alpha,)


def mix(a, b, t):
    """`a` moved toward `b` by t (0..1); both hex colours, the result too."""
    ca, cb = hex_colour(a), hex_colour(b)
    return "#" + "".join("%02X" % round(255 * (ca[i] + (cb[i] - ca[i]) * t)) for i in range(3))


class Canvas:
    """A square RGBA picture of `size` pixels, premultiplied while painting."""

    def __init__(self, size):
        self.size = size
        self.n = size * _SUPERSAMPLE
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.n * self.n)]

    def fill(self, shape, colour, alpha=1.0):
        """Paints `shape` in `colour` ("#RRGGBB") over what is there."""
        r, g, b, a = hex_colour(colour, alpha)
        self._paint(shape, lambda p: self._over(p, r * a, g * a, b * a, a))

    def erase(self, shape):
        """Makes `shape` transparent again."""
        self._paint(shape, lambda p: p.__setitem__(slice(0, 4), [0.0, 0.0, 0.0, 0.0]))

    @staticmethod
    def _over(p, r, g, b, a):
        keep = 1 - a
        p[0] = r + p[0] * keep
        p[1] = g + p[1] * keep
        p[2] = b + p[2] * keep
        p[3] = a + p[3] * keep

    def _paint(self, shape, action):
        n = self.n
        x0, y0, x1, y1 = shape.box
        i0, i1 = max(0, int(x0 * n) - 1), min(n, int(x1 * n) + 2)
        j0, j1 = max(0, int(y0 * n) - 1), min(n, int(y1 * n) + 2)
        contains = shape.contains
        for j in range(j0, j1):
            y = (j + 0.5) / n
            row = j * n
            for i in range(i0, i1):
                if contains((i + 0.5) / n, y):
                    action(self.pixels[row + i])

    def rows(self):
        """The picture's rows from the top, 4 bytes a pixel, straight alpha."""
        s, n, k = self.size, self.n, _SUPERSAMPLE
        weight = 1.0 / (k * k)
        for y in range(s):
            row = bytearray()
            for x in range(s):
                total = [0.0, 0.0, 0.0, 0.0]
                for dy in range(k):
                    base = (y * k + dy) * n + x * k
                    for dx in range(k):
                        p = self.pixels[base + dx]
                        for c in range(4):
                            total[c] += p[c]
                alpha = total[3] * weight
                if alpha <= 0:
                    row.extend(b"\0\0\0\0")
                    continue
                row.extend(min(255, round(255 * total[c] / total[3])) for c in range(3))
                row.append(min(255, round(255 * alpha)))
            yield row
