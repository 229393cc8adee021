#!/usr/bin/env python3
"""Synthesises the game's two interface sounds and encodes them to data/Resources/Audio/*.ogg.

Needs oggenc (Debian package vorbis-tools). Run from the repository root: python3 data-src/audio/make_sounds.py
"""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 22050
OUT = os.path.join("data", "Resources", "Audio")


def tone(seconds, shape):
    frames = int(seconds * RATE)
    return b"".join(struct.pack("<h", int(max(-1.0, min(1.0, shape(i / RATE))) * 30000)) for i in range(frames))


SOUNDS = {
    # A soft click: a fast-decaying 1.2 kHz blip.
    "UIButton": tone(0.08, lambda t: math.sin(2 * math.pi * 1200 * t) * math.exp(-t * 60) * 0.8),
    # A chime: two rising partials with a slower decay.
    "diamond": tone(0.45, lambda t: (math.sin(2 * math.pi * 1318.5 * t) * 0.5
                                     + math.sin(2 * math.pi * 1975.5 * t) * 0.35 * (t > 0.08)) * math.exp(-t * 7)),
}

for name, pcm in SOUNDS.items():
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm)
        subprocess.run(["oggenc", "-Q", "-q", "3", wav, "-o", os.path.join(OUT, name + ".ogg")], check=True)
