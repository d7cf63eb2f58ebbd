#!/usr/bin/env python3
"""Writes the game's sound clips: short 16-bit mono WAV effects under
content/Sounds/Effects and an 8-bit looping music track under content/Sounds/Musics,
all synthesised here from tones, sweeps and noise. The output is committed;
run again only to change the clips."""

import math
import os
import random
import struct
import sys

RATE = 22050


def envelope(i, length, attack, release):
    """Rises over `attack` samples and dies away over the last `release`."""
    return min(1.0, i / max(1, attack), (length - i) / max(1, release))


def sweep(start_hz, end_hz, seconds, volume=0.4, wave="sine", attack=0.005, release=None):
    """A tone gliding from `start_hz` to `end_hz` (sine, square or triangle)."""
    length = int(RATE * seconds)
    release = int(RATE * (release if release is not None else seconds * 0.6))
    phase = 0.0
    out = []
    for i in range(length):
        freq = start_hz + (end_hz - start_hz) * i / length
        phase += 2 * math.pi * freq / RATE
        if wave == "square":
            value = 1.0 if math.sin(phase) >= 0 else -1.0
        elif wave == "triangle":
            value = 2 / math.pi * math.asin(math.sin(phase))
        else:
            value = math.sin(phase)
        out.append(volume * envelope(i, length, int(RATE * attack), release) * value)
    return out


def noise(seconds, volume=0.4, seed=1, smooth=0.0):
    """A burst of noise; `smooth` (0..1) dulls it toward a thud."""
    rng = random.Random(seed)
    length = int(RATE * seconds)
    value = 0.0
    out = []
    for i in range(length):
        value = value * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(volume * envelope(i, length, 20, length) * value)
    return out


def notes(pitches, seconds_each, volume=0.35, wave="triangle"):
    """Notes one after another (Hz; 0 rests)."""
    out = []
    for pitch in pitches:
        out += sweep(pitch, pitch, seconds_each, volume, wave, release=seconds_each * 0.5) if pitch else \
            [0.0] * int(RATE * seconds_each)
    return out


def mixed(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def music():
    """Eight beats of a bright loop: a bass line under a melody, ending where it starts."""
    beat = 0.25
    bass = notes([131, 0, 131, 0, 175, 0, 196, 0] * 2, beat, 0.22, "square")
    melody = notes([523, 659, 784, 659, 698, 880, 784, 659, 523, 659, 784, 1047, 988, 784, 698, 587], beat, 0.2)
    hats = []
    for k in range(16):
        hats += noise(0.03, 0.06, seed=k) + [0.0] * int(RATE * (beat - 0.03))
    return mixed(bass, melody, hats)


EFFECTS = {
    "Click": lambda: sweep(1200, 900, 0.05, 0.35),
    "Collect": lambda: notes([880, 1320], 0.06, 0.3, "sine"),
    "Gem": lambda: mixed(notes([1568, 2093], 0.07, 0.25, "sine"), sweep(3000, 3000, 0.14, 0.05)),
    "Gate": lambda: sweep(400, 900, 0.18, 0.3, "triangle"),
    "Evolve": lambda: mixed(sweep(300, 1200, 0.45, 0.3, "triangle"), notes([0, 523, 659, 784], 0.1, 0.2, "sine")),
    "Hit": lambda: mixed(noise(0.12, 0.5, seed=2, smooth=0.6), sweep(160, 60, 0.15, 0.4)),
    "Punch": lambda: mixed(noise(0.25, 0.6, seed=3, smooth=0.3), sweep(220, 40, 0.3, 0.5, "square")),
    "Break": lambda: noise(0.3, 0.5, seed=4, smooth=0.15),
    "Saw": lambda: sweep(700, 500, 0.25, 0.2, "square"),
    "Win": lambda: notes([523, 659, 784, 1047], 0.1, 0.35),
    "Lose": lambda: notes([392, 330, 262, 196], 0.14, 0.35),
    "Unlock": lambda: mixed(notes([659, 784, 988, 1319], 0.08, 0.3, "sine"), sweep(2000, 2000, 0.4, 0.04)),
}


def write_wav(path, samples, bits=16):
    """Mono PCM at RATE: 16-bit signed, or 8-bit unsigned for long clips (half the bytes)."""
    if bits == 16:
        data = struct.pack("<%dh" % len(samples), *(max(-32767, min(32767, int(32767 * s))) for s in samples))
    else:
        data = bytes(max(0, min(255, 128 + int(127 * s))) for s in samples)
    step = bits // 8
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, RATE,
                         RATE * step, step, bits, b"data", len(data))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + data)


def main(root):
    for name, make in EFFECTS.items():
        write_wav(os.path.join(root, "Sounds", "Effects", name + ".wav"), make())
    write_wav(os.path.join(root, "Sounds", "Musics", "Theme.wav"), music(), bits=8)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
