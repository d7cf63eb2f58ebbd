#!/usr/bin/env python3
"""Writes the kit's sound clips: short 16-bit mono WAV tones under
content/Sounds/Effects and a looping music bar under content/Sounds/Musics.
The output is committed; run again only to change the clips."""

import math
import os
import struct
import sys

RATE = 22050


def tone(notes, seconds_each, volume=0.4, fade=0.01):
    """Samples of `notes` (Hz, 0 for a rest) played one after another."""
    samples = []
    per_note = int(RATE * seconds_each)
    edge = max(1, int(RATE * fade))
    for freq in notes:
        for i in range(per_note):
            envelope = min(1.0, i / edge, (per_note - i) / edge)
            value = math.sin(2 * math.pi * freq * i / RATE) if freq else 0.0
            samples.append(int(32767 * volume * envelope * value))
    return samples


def write_wav(path, samples):
    data = struct.pack("<%dh" % len(samples), *samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * 2, 2, 16, b"data", len(data))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + data)


def main(root):
    write_wav(os.path.join(root, "Sounds", "Effects", "Click.wav"), tone([880], 0.06))
    write_wav(os.path.join(root, "Sounds", "Effects", "Win.wav"), tone([523, 659, 784], 0.09))
    write_wav(os.path.join(root, "Sounds", "Musics", "Theme.wav"),
              tone([262, 330, 392, 330, 294, 349, 440, 349], 0.25, volume=0.25))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
