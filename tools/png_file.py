"""Writes PNG files from rows of pixels with the standard library only.

Each row is a bytes-like run of pixels, 3 bytes (RGB) or 4 (RGBA) each. Rows
are filtered the way most encoders do it (per row, the filter whose output
has the smallest sum of absolute values), which keeps flat art small."""

import os
import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _filtered(row, previous, bpp):
    """The row under each of the five filters, as (filter type, bytes)."""
    n = len(row)
    left = bytes(bpp) + row[:n - bpp]
    upper_left = bytes(bpp) + previous[:n - bpp]
    return [
        (0, row),
        (1, bytes((row[i] - left[i]) & 0xFF for i in range(n))),
        (2, bytes((row[i] - previous[i]) & 0xFF for i in range(n))),
        (3, bytes((row[i] - ((left[i] + previous[i]) >> 1)) & 0xFF for i in range(n))),
        (4, bytes((row[i] - _paeth(left[i], previous[i], upper_left[i])) & 0xFF for i in range(n))),
    ]


def _cost(data):
    return sum(v if v < 128 else 256 - v for v in data)


def encode(width, height, rows, channels=4):
    """The bytes of a PNG of `height` rows of `width` pixels with `channels` bytes each."""
    if channels not in (3, 4):
        raise ValueError("PNG rows must be RGB or RGBA, got %d channels" % channels)
    bpp = channels
    previous = bytes(width * bpp)
    body = bytearray()
    for row in rows:
        row = bytes(row)
        if len(row) != width * bpp:
            raise ValueError("PNG row of %d bytes, expected %d" % (len(row), width * bpp))
        kind, data = min(_filtered(row, previous, bpp), key=lambda f: _cost(f[1]))
        body.append(kind)
        body.extend(data)
        previous = row
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if channels == 4 else 2, 0, 0, 0)
    return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(body), 9)) + _chunk(b"IEND", b"")


def write(path, width, height, rows, channels=4):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(encode(width, height, rows, channels))
