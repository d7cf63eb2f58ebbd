#!/usr/bin/env python3
"""Writes the game's sound clips: short 16-bit mono WAV effects under
content/Sounds/Effects and two 8-bit looping music tracks (the theme and the
boss fight) under content/Sounds/Musics, all synthesised here from tones,
sweeps and noise, the music bar by bar from a short score (each distinct bar
stored once, with a "bars" chunk that arranges them). The output is committed;
run again only to change the clips."""

import math
import os
import random
import struct
import sys

RATE = 22050
# The music plays at half the effects' rate: a minute of it stays small to download.
MUSIC_RATE = 11025


def envelope(i, length, attack, release):
    """Rises over `attack` samples and dies away over the last `release`."""
    return min(1.0, i / max(1, attack), (length - i) / max(1, release))


def sweep(start_hz, end_hz, seconds, volume=0.4, wave="sine", attack=0.005, release=None, rate=RATE):
    """A tone gliding from `start_hz` to `end_hz` (sine, square or triangle)."""
    length = int(rate * seconds)
    release = int(rate * (release if release is not None else seconds * 0.6))
    phase = 0.0
    out = []
    for i in range(length):
        freq = start_hz + (end_hz - start_hz) * i / length
        phase += 2 * math.pi * freq / rate
        if wave == "square":
            value = 1.0 if math.sin(phase) >= 0 else -1.0
        elif wave == "triangle":
            value = 2 / math.pi * math.asin(math.sin(phase))
        else:
            value = math.sin(phase)
        out.append(volume * envelope(i, length, int(rate * attack), release) * value)
    return out


def noise(seconds, volume=0.4, seed=1, smooth=0.0, rate=RATE):
    """A burst of noise; `smooth` (0..1) dulls it toward a thud."""
    rng = random.Random(seed)
    length = int(rate * seconds)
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


def whoosh(seconds, volume, seed):
    """Air rushing past: noise that swells and fades while it turns from dull to bright."""
    rng = random.Random(seed)
    length = int(RATE * seconds)
    value = 0.0
    out = []
    for i in range(length):
        t = i / length
        smooth = 0.97 - 0.5 * t
        value = value * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(math.sin(math.pi * t) ** 2 * value)
    peak = max(abs(v) for v in out)
    return [volume * v / peak for v in out]


def mixed(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


NOTE_NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def midi(name):
    """A note name with its octave ("G#5") as a MIDI number."""
    return 12 * (int(name[-1]) + 1) + NOTE_NAMES[name[:-1]]


def tone(hz, length, volume, wave, release_part=0.5, rate=MUSIC_RATE):
    """One note of `length` samples, starting at phase 0 so that equal notes are equal samples."""
    release = max(1, int(length * release_part))
    out = []
    step = hz / rate
    for i in range(length):
        x = (i * step) % 1.0
        if wave == "square":
            value = 1.0 if x < 0.5 else -1.0
        elif wave == "pulse":
            value = 1.0 if x < 0.25 else -1.0
        else:
            value = 4 * abs(x - 0.5) - 1
        out.append(volume * envelope(i, length, 40, release) * value)
    return out


class Arrangement:
    """Which stored bar plays when: the WAV's "bars" chunk."""

    def __init__(self, bar_frames, order):
        self.bar_frames, self.order = bar_frames, order

    def chunk(self):
        body = struct.pack("<I%dH" % len(self.order), self.bar_frames, *self.order)
        return b"bars" + struct.pack("<I", len(body)) + body


class Song:
    """A chiptune loop built bar by bar on a grid of sixteenths. Each distinct
    bar (chord, melody phrase, drum pattern) is rendered once, on its own; the
    WAV stores it once and its arrangement says when it plays."""

    def __init__(self, sixteenth):
        self.sixteenth = sixteenth
        self.bar = 16 * sixteenth

    def add(self, track, start, samples):
        for i, value in enumerate(samples):
            if start + i < len(track):
                track[start + i] += value

    def render_bar(self, chord, phrase, drums, arp_volume):
        s = self.sixteenth
        bar = [0.0] * self.bar
        notes_of_chord = [midi(n) for n in chord.split()]
        root = notes_of_chord[0] - 12
        # Bass: eighths on the root, the octave on the off-beats of the second half.
        for k in range(8):
            pitch = root + (12 if k in (5, 7) else 0)
            self.add(bar, k * 2 * s, tone(midi_hz(pitch), 2 * s - 60, 0.16, "square", 0.3))
        # Arpeggio: sixteenths up and down the chord.
        order = [0, 1, 2, 3, 2, 1]
        for k in range(16):
            pitch = notes_of_chord[order[k % len(order)] % len(notes_of_chord)]
            self.add(bar, k * s, tone(midi_hz(pitch), s - 40, arp_volume, "pulse", 0.7))
        # Melody.
        at = 0
        for token in phrase.split():
            name, sixteenths = token.split(":")
            length = int(sixteenths) * s
            if name != "r":
                self.add(bar, at, tone(midi_hz(midi(name)), length - 80, 0.2, "triangle", 0.4))
            at += length
        assert at == self.bar, "a phrase fills its bar: " + phrase
        # Drums: k kick, s snare, h hat, one letter or "." per eighth.
        for k, hit in enumerate(drums):
            start = k * 2 * s
            if hit in "kx":
                self.add(bar, start, sweep(150, 45, 0.11, 0.35, rate=MUSIC_RATE))
            if hit in "sx":
                self.add(bar, start, noise(0.09, 0.2, seed=7, smooth=0.2, rate=MUSIC_RATE))
            if hit in "kshx":
                self.add(bar, start, noise(0.025, 0.05, seed=9, rate=MUSIC_RATE))
        return bar

    def render(self, bars, arp_volume=0.06):
        """(the distinct bars' samples one after another, the bar numbers in playing order)."""
        distinct, order = [], []
        for chord, phrase, drums in bars:
            key = (chord, phrase, drums)
            if key not in distinct:
                distinct.append(key)
            order.append(distinct.index(key))
        samples = []
        for chord, phrase, drums in distinct:
            samples += self.render_bar(chord, phrase, drums, arp_volume)
        return samples, Arrangement(self.bar, order)


# Chords as their notes, lowest first.
C, G, AM, F, EM, E = "C4 E4 G4 C5", "G3 B3 D4 G4", "A3 C4 E4 A4", "F3 A3 C4 F4", "E3 G3 B3 E4", "E3 G#3 B3 E4"
BEAT = "k.s.k.s."
DRIVE = "khshkhsh"
LIGHT = "k.h.k.h."


def music():
    """About a minute of a bright loop in C: a verse, a chorus, the verse again
    and a light break that leads back to the start."""
    verse = [(C, "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4", BEAT), (G, "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4", BEAT),
             (AM, "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2", BEAT), (F, "F5:4 A5:2 C6:2 A5:4 G5:4", BEAT),
             (C, "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4", BEAT), (G, "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4", BEAT),
             (AM, "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2", BEAT), (F, "F5:2 G5:2 A5:2 C6:2 D6:4 B5:4", DRIVE)]
    chorus = [(F, "A5:4 G5:2 F5:2 E5:4 F5:4", DRIVE), (G, "G5:4 F5:2 E5:2 D5:4 G5:4", DRIVE),
              (EM, "E5:2 G5:2 B5:4 G5:2 E5:2 B4:4", DRIVE), (AM, "C5:4 E5:4 A5:6 r:2", DRIVE),
              (F, "A5:4 G5:2 F5:2 E5:4 F5:4", DRIVE), (G, "G5:4 F5:2 E5:2 D5:4 G5:4", DRIVE),
              (C, "E5:2 G5:2 C6:2 E6:2 D6:4 C6:4", DRIVE), (C, "G5:4 E5:4 C5:4 r:4", BEAT)]
    interlude = [(AM, "A5:8 E5:8", LIGHT), (F, "F5:8 C6:8", LIGHT), (C, "E5:8 G5:8", LIGHT),
                 (G, "D5:8 B5:8", LIGHT), (AM, "A5:8 E5:8", LIGHT), (F, "F5:8 C6:8", LIGHT),
                 (C, "E5:8 G5:8", LIGHT), (G, "D5:4 G5:4 B5:4 D6:4", DRIVE)]
    return Song(sixteenth=1280).render(verse + chorus + verse + interlude)


def fight_music():
    """The boss fight's loop: the same band, faster and in A minor."""
    attack = [(AM, "A5:2 A5:2 C6:2 A5:2 E6:4 D6:2 C6:2", DRIVE), (F, "C6:2 C6:2 A5:2 F5:2 A5:4 C6:4", DRIVE),
              (G, "B5:2 B5:2 D6:2 B5:2 G5:4 B5:4", DRIVE), (E, "G#5:4 B5:4 E6:4 D6:2 B5:2", DRIVE),
              (AM, "A5:2 A5:2 C6:2 A5:2 E6:4 D6:2 C6:2", DRIVE), (F, "C6:2 C6:2 A5:2 F5:2 A5:4 C6:4", DRIVE),
              (G, "B5:2 B5:2 D6:2 B5:2 G5:4 B5:4", DRIVE), (E, "E6:2 D6:2 B5:2 G#5:2 E5:8", "xhshxhsx")]
    hold = [(AM, "A5:8 C6:8", BEAT), (F, "A5:8 F5:8", BEAT), (G, "G5:8 B5:8", BEAT), (E, "G#5:8 B5:8", BEAT),
            (AM, "A5:8 C6:8", BEAT), (F, "A5:8 F5:8", BEAT), (G, "G5:8 B5:8", BEAT),
            (E, "E5:4 G#5:4 B5:4 E6:4", "xhshxhsx")]
    return Song(sixteenth=1024).render(attack + hold, arp_volume=0.05)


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
    "GateBad": lambda: mixed(sweep(320, 110, 0.25, 0.25, "square"), noise(0.15, 0.3, seed=5, smooth=0.8)),
    "Magnet": lambda: mixed(sweep(500, 1500, 0.3, 0.25, "triangle"), sweep(1000, 3000, 0.3, 0.06)),
    "Tap": lambda: sweep(700, 760, 0.06, 0.35, "triangle", release=0.05),
    "Whoosh": lambda: mixed(whoosh(0.45, 0.4, seed=6), sweep(200, 600, 0.45, 0.08, "triangle")),
    "KnockOut": lambda: mixed(sweep(140, 40, 0.4, 0.5), noise(0.2, 0.3, seed=8, smooth=0.5),
                              notes([0, 0, 1047, 1319, 1568], 0.07, 0.2, "sine")),
    "Splash": lambda: mixed(noise(0.4, 0.35, seed=10, smooth=0.6), sweep(180, 520, 0.15, 0.25)),
    "Portal": lambda: mixed(sweep(400, 1600, 0.5, 0.25), notes([0, 1319, 1568, 2093], 0.1, 0.12, "sine")),
}


def write_wav(path, samples, bits=16, rate=RATE, arrangement=None):
    """Mono PCM at `rate`: 16-bit signed, or 8-bit unsigned for long clips (half the bytes);
    with an `arrangement`, `samples` are the distinct bars and the chunk orders them."""
    if bits == 16:
        data = struct.pack("<%dh" % len(samples), *(max(-32767, min(32767, int(32767 * s))) for s in samples))
    else:
        data = bytes(max(0, min(255, 128 + int(127 * s))) for s in samples)
    step = bits // 8
    # Chunks are padded to an even length.
    tail = (b"\0" if len(data) % 2 else b"") + (arrangement.chunk() if arrangement else b"")
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data) + len(tail), b"WAVE", b"fmt ", 16, 1, 1, rate,
                         rate * step, step, bits, b"data", len(data))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + data + tail)


def main(root):
    for name, make in EFFECTS.items():
        write_wav(os.path.join(root, "Sounds", "Effects", name + ".wav"), make())
    for name, make in (("Theme", music), ("Fight", fight_music)):
        bars, arrangement = make()
        write_wav(os.path.join(root, "Sounds", "Musics", name + ".wav"), bars, bits=8, rate=MUSIC_RATE,
                  arrangement=arrangement)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
