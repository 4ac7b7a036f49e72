#!/usr/bin/env python3
"""Writes the circuit lab's two sounds beside this script, from nothing but arithmetic:

    bell.wav   an electric bell: its hammer strikes the gong 22 times a second for 0.9 s
    fuse.wav   a fuse blowing: a sharp crack with a dull thump under it, 0.35 s

16-bit mono at 22050 Hz. The noise is seeded, so the files come out the same every time.

    python3 -B make_sounds.py   # then commit the WAV files with the script
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.dirname(os.path.abspath(__file__))


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", int(round(32000 * s / peak))) for s in samples)
    with wave.open(os.path.join(OUT, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def bell():
    # A struck steel gong rings with inharmonic partials; each blow excites them afresh while the
    # last blow still sounds, and the hammer's own click rides on top.
    partials = [(1.0, 1.0, 7.0), (2.76, 0.55, 11.0), (5.40, 0.35, 17.0), (8.93, 0.18, 26.0)]
    base, rate, length = 1180.0, 22.0, 0.9
    count = int(length * RATE)
    samples = [0.0] * count
    blow = 0
    rng = random.Random(62)
    while blow / rate < length - 0.02:
        start = int(blow / rate * RATE)
        strength = 0.75 + 0.25 * rng.random()
        for i in range(start, count):
            t = (i - start) / RATE
            if t > 0.35:
                break
            value = 0.0
            for ratio, amplitude, decay in partials:
                value += amplitude * math.exp(-decay * t) * math.sin(2 * math.pi * base * ratio * t)
            click = math.exp(-900 * t) * (rng.random() * 2 - 1) * 0.6
            samples[i] += strength * (value + click)
        blow += 1
    fade = int(0.05 * RATE)
    for i in range(fade):  # end without a click
        samples[count - 1 - i] *= i / fade
    return samples


def fuse():
    rng = random.Random(8)
    count = int(0.35 * RATE)
    samples = []
    low = 0.0
    for i in range(count):
        t = i / RATE
        crack = (rng.random() * 2 - 1) * math.exp(-60 * t)
        low += 0.08 * ((rng.random() * 2 - 1) - low)  # a darker noise for the puff of the wire
        puff = low * 3 * math.exp(-14 * t)
        thump = math.sin(2 * math.pi * 70 * t * (1 - 0.6 * t)) * math.exp(-18 * t)
        attack = min(1.0, t / 0.0015)
        samples.append(attack * (0.9 * crack + 0.6 * puff + 0.8 * thump))
    return samples


if __name__ == "__main__":
    write("bell.wav", bell())
    write("fuse.wav", fuse())
