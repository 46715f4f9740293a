#!/usr/bin/env python3
"""Synthesises the game's placeholder sounds as WAV files.

Every sound in the list becomes <out>/<path>.wav: an effect is a short tone whose pitch, length,
envelope, wave shape and sweep come from a hash of its name, nudged by what the name says (a coin
rings upwards, a burnt pan buzzes down); a loop (a station that keeps cooking) and a music track
repeat without a click, because every partial completes whole cycles over the file and every note
ends before the file does. Output is deterministic, and a file whose bytes did not change is not
rewritten, so a rebuild touches nothing. Standard library only.
"""
import argparse
import hashlib
import io
import json
import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.55  # of full scale, so several sounds at once do not clip

# Semitones of a major pentatonic scale: any two notes of it sound fine together.
PENTATONIC = (0, 2, 4, 7, 9)

BRIGHT = ("coin", "diamond", "gem", "win", "congrat", "yeah", "reward", "magic", "like", "key", "combo",
          "target", "upgrade", "finish", "complete", "aimgood", "iap", "start")
DARK = ("burnt", "lose", "error", "trash", "close", "time-up", "second-chance", "gamelose")


class Rng:
    """A stream of numbers in [0, 1) from the name's hash, the same on every machine."""

    def __init__(self, name):
        self.seed = name.encode("utf-8")
        self.counter = 0
        self.pool = b""

    def next(self):
        if len(self.pool) < 4:
            self.pool += hashlib.sha256(self.seed + self.counter.to_bytes(4, "little")).digest()
            self.counter += 1
        value, self.pool = int.from_bytes(self.pool[:4], "little"), self.pool[4:]
        return value / 2**32

    def pick(self, items):
        return items[int(self.next() * len(items)) % len(items)]


def note_hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def scale_note(rng, low, high):
    """A pentatonic note between `low` and `high` semitones from A4."""
    notes = [o * 12 + s for o in range(-4, 4) for s in PENTATONIC if low <= o * 12 + s <= high]
    return rng.pick(notes)


def wave_value(shape, phase):
    """One period of `shape` at `phase` in [0, 1)."""
    if shape == "sine":
        return math.sin(2 * math.pi * phase)
    if shape == "triangle":
        return 4 * abs(phase - 0.5) - 1
    if shape == "square":
        return 0.6 if phase < 0.5 else -0.6
    return 0.8 * (2 * phase - 1)  # saw


def mood(name):
    lower = name.lower()
    if any(word in lower for word in DARK):
        return "dark"
    if any(word in lower for word in BRIGHT):
        return "bright"
    return "plain"


def effect(name):
    """A short tone: one to three notes with an attack, an exponential decay and a pitch sweep."""
    rng = Rng(name)
    kind = mood(name)
    length = 0.08 + rng.next() * 0.42
    shape = rng.pick(("sine", "triangle", "square", "saw"))
    attack = 0.002 + rng.next() * 0.02
    decay = 3 + rng.next() * 12
    if kind == "bright":
        base = scale_note(rng, 3, 20)
        steps = [0, rng.pick((4, 5, 7)), 12][: 2 + int(rng.next() * 2)]
        sweep = 0.0
        shape = rng.pick(("sine", "triangle"))
    elif kind == "dark":
        base = scale_note(rng, -24, -5)
        steps = [0, -rng.pick((3, 5, 7))][: 1 + int(rng.next() * 2)]
        sweep = -(0.2 + rng.next() * 0.4)
        shape = rng.pick(("square", "saw"))
        length = max(length, 0.3)
    else:
        base = scale_note(rng, -12, 15)
        steps = [0] if rng.next() < 0.6 else [0, rng.pick((2, 4, 7, -5))]
        sweep = (rng.next() - 0.5) * 0.6
    samples = int(length * RATE)
    per_note = samples // len(steps)
    out = []
    phase = 0.0
    for i in range(samples):
        note = min(i // per_note, len(steps) - 1)
        t_note = (i - note * per_note) / RATE
        progress = i / samples
        hz = note_hz(base + steps[note]) * (1 + sweep * progress)
        phase = (phase + hz / RATE) % 1.0
        envelope = min(1.0, t_note / attack) * math.exp(-decay * t_note / max(length / len(steps), 0.05))
        fade = min(1.0, (samples - i) / (0.004 * RATE))  # no click at the very end
        out.append(wave_value(shape, phase) * envelope * fade)
    return out


def loop(name):
    """A seamless hum or rattle for something that keeps going: whole cycles of two partials with a
    pulsing beat, over a whole number of beats."""
    rng = Rng(name)
    seconds = 1.0 + rng.next() * 1.0
    samples = int(seconds * RATE)
    seconds = samples / RATE
    beats = 4 + int(rng.next() * 8)
    base = note_hz(scale_note(rng, -30, -6))
    partials = []
    for ratio, gain in ((1.0, 0.6), (rng.pick((1.5, 2.0, 3.0)), 0.3)):
        cycles = max(1, round(base * ratio * seconds))
        partials.append((cycles, gain))
    shape = rng.pick(("sine", "triangle", "saw"))
    depth = 0.3 + rng.next() * 0.5
    out = []
    for i in range(samples):
        x = i / samples
        value = sum(gain * wave_value(shape, (cycles * x) % 1.0) for cycles, gain in partials)
        pulse = 1 - depth * (0.5 + 0.5 * math.cos(2 * math.pi * beats * x))
        out.append(value * pulse * 0.6)
    return out


# Chord roots of the two bars, in semitones from the track's key.
PROGRESSIONS = ((0, 5), (0, 7), (0, -3), (5, 7))


def music(name):
    """A two-bar loop: a plucked bass on each beat, a chord pad per bar and a pentatonic melody.
    Every note fades out before its slot ends, so the loop joins silently."""
    rng = Rng(name)
    bpm = 100 + int(rng.next() * 40)
    beat = 60 / bpm
    bars, beats_per_bar = 2, 4
    beat_samples = int(beat * RATE)
    samples = beat_samples * beats_per_bar * bars
    key = scale_note(rng, -9, 2)
    progression = rng.pick(PROGRESSIONS)
    lead_shape = rng.pick(("triangle", "sine", "square"))
    out = [0.0] * samples

    def add_note(start, count, hz, shape, gain, decay):
        for k in range(min(count, samples - start)):
            t = k / RATE
            envelope = min(1.0, t / 0.01) * math.exp(-decay * t) * min(1.0, (count - k) / (0.02 * RATE))
            out[start + k] += gain * envelope * wave_value(shape, (hz * t) % 1.0)

    for bar in range(bars):
        root = key + progression[bar]
        bar_start = bar * beats_per_bar * beat_samples
        for third in (0, 4, 7):
            add_note(bar_start, beats_per_bar * beat_samples, note_hz(root + third - 12), "sine", 0.12, 0.6)
        for b in range(beats_per_bar):
            add_note(bar_start + b * beat_samples, beat_samples, note_hz(root - 24), "triangle", 0.35, 5.0)
        for half in range(beats_per_bar * 2):
            if rng.next() < 0.3:
                continue  # a rest
            semis = root + rng.pick(PENTATONIC) + rng.pick((0, 12))
            add_note(bar_start + half * beat_samples // 2, beat_samples // 2, note_hz(semis), lead_shape, 0.22, 4.0)
    return out


def wav_bytes(values):
    peak = max((abs(v) for v in values), default=0.0) or 1.0
    scale = PEAK * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in values)
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return out.getvalue()


KINDS = {"effects": effect, "loops": loop, "music": music}


def sound_bytes(name, kind="effects"):
    """The WAV file of sound `name` (a resource path or any name) of kind effects, loops or music."""
    return wav_bytes(KINDS[kind](name))


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temp = path + ".tmp"
    with open(temp, "wb") as f:
        f.write(data)
    os.replace(temp, path)
    return True


def read_list(path):
    """The sound list: {"effects": [...], "loops": [...], "music": [...]} of resource paths."""
    try:
        with open(path, encoding="utf-8") as f:
            listing = json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f"sound list {path}: cannot read it: {e}")
    if not isinstance(listing, dict) or set(listing) - set(KINDS):
        sys.exit(f"sound list {path}: must be an object with only {', '.join(sorted(KINDS))}")
    for kind, names in listing.items():
        if not isinstance(names, list) or not all(isinstance(n, str) and n and ".." not in n for n in names):
            sys.exit(f"sound list {path}: \"{kind}\" must be a list of sound paths")
    return listing


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--list", required=True, help="JSON list of the sounds by kind")
    parser.add_argument("--out", required=True, help="folder that receives <path>.wav for every sound")
    parser.add_argument("--stamp", help="file touched when done (for the build system)")
    args = parser.parse_args()

    for kind, names in read_list(args.list).items():
        for name in names:
            write_if_changed(os.path.join(args.out, name + ".wav"), sound_bytes(name, kind))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("built\n")


if __name__ == "__main__":
    main()
