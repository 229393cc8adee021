#!/usr/bin/env python3
"""Makes every clip under data/Resources/Audio from the descriptions beside this file.

effects.txt: layered SoX synths, filters and envelopes, mixed and shaped by SoX.
music.txt:   two loops written out as MIDI scores, played by FluidSynth on Debian's General MIDI
             sound font, the middle of three passes kept so that each loop is seamless.
Every clip is set to its loudness (effects alike, music quieter), its peak kept under -1 dBFS,
and encoded by oggenc at a serial drawn from its name, so the same descriptions give the same
files. Needs sox, fluidsynth, timgm6mb-soundfont and vorbis-tools (scripts/deps.sh).

Run from the repository root: python3 data-src/audio/make_sounds.py [--out FOLDER] [--sheet PNG]
(--sheet also draws the sound sheet, docs/content/sounds.png.)
"""
import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

import sound_sheet

HERE = os.path.dirname(os.path.abspath(__file__))
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 22050
# A few milliseconds of fade at each end, and of silence beyond them for the encoder's ringing.
EDGE_FADE = "fade q 0.003 -0 0.012 pad 0.004 0.004"
# Loudness targets (RMS, dBFS); peaks stay 3 dB under full scale so that the encoder's ripple
# keeps them under -1 dBFS.
EFFECT_RMS = -20.0
MUSIC_RMS = -28.0
PEAK = -3.0
EFFECT_QUALITY = "2"
MUSIC_QUALITY = "0"


def sox(*args):
    subprocess.run(["sox", "-R", "-D", "-V1", *args], check=True)


def stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    values = {}
    for line in out.splitlines():
        m = re.match(r"(RMS lev dB|Pk lev dB)\s+(-?[\d.]+|-inf)", line)
        if m:
            values[m.group(1)] = float(m.group(2))
    return values["RMS lev dB"], values["Pk lev dB"]


def normalise(source, target, rms_target):
    rms, peak = stats(source)
    sox(source, target, "gain", "%.2f" % min(rms_target - rms, PEAK - peak))


def encode(wav, name, out, quality):
    serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", quality, "-s", str(serial), "--discard-comments",
                    "-o", os.path.join(out, name + ".ogg"), wav], check=True)


def blocks(path):
    """(name, [indented lines]) for every block of a description file."""
    found = []
    for raw in open(path, encoding="utf-8"):
        line = raw.rstrip()
        if not line or line.lstrip().startswith("#"):
            continue
        if not line[0].isspace():
            found.append((line.strip(), []))
        else:
            found[-1][1].append(line.strip())
    return found


# ---- effects --------------------------------------------------------------------------------

def make_effect(name, lines, tmp, out):
    layers, post = [], []
    for i, line in enumerate(lines):
        if line.startswith("post:"):
            post = line[5:].split()
            continue
        start = 0.0
        m = re.match(r"at ([\d.]+) (.*)", line)
        if m:
            start, line = float(m.group(1)), m.group(2)
        synth, _, shaping = line.partition(" : ")
        layer = os.path.join(tmp, "%s-%d.wav" % (name, i))
        sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", layer, *synth.split(), *shaping.split(),
            "pad", str(start), "0")
        layers.append(layer)
    mixed = os.path.join(tmp, name + "-mix.wav")
    sox(*(["-m"] if len(layers) > 1 else []), *layers, mixed, *post, *EDGE_FADE.split())
    final = os.path.join(tmp, name + ".wav")
    normalise(mixed, final, EFFECT_RMS)
    encode(final, name, out, EFFECT_QUALITY)


# ---- music ----------------------------------------------------------------------------------

NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
             "sus4": (0, 5, 7)}
TICKS = 480  # a beat
# FluidSynth plays in blocks of 64 samples and times the score in milliseconds: a pass that is a
# whole number of both (at 22050 Hz) starts each time on the same footing, so passes repeat.
LOOP_GRAIN = 28224
EIGHTH = TICKS // 2
BAR = TICKS * 4


def pitch_class(text):
    value = NOTE_NAMES[text[0].lower()]
    for sign in text[1:]:
        value += {"#": 1, "b": -1}[sign]
    return value % 12


def chord(symbol):
    m = re.fullmatch(r"([A-G][#b]?)(.*)", symbol)
    return pitch_class(m.group(1)), QUALITIES[m.group(2)]


def note(text):
    m = re.fullmatch(r"([a-g][#b]?)(\d)", text)
    return 12 * (int(m.group(2)) + 1) + pitch_class(m.group(1))


def bars(text):
    return [bar.split() for bar in text.split("|") if bar.strip()]


class Loop:
    def __init__(self, name, lines):
        self.name, self.tempo, self.phrases, self.melodies, self.form, self.parts = name, 120, {}, {}, [], []
        for line in lines:
            key, _, rest = line.partition(" ")
            if key == "tempo":
                self.tempo = float(rest)
            elif key == "phrase":
                label, _, text = rest.strip().partition(" ")
                self.phrases[label] = [chord(b[0]) for b in bars(text)]
            elif key == "melody":
                label, _, text = rest.strip().partition(" ")
                self.melodies[label] = [token for b in bars(text) for token in b]
            elif key == "form":
                self.form = rest.split()
            elif key == "part":
                style, program, velocity, octave = rest.split()
                self.parts.append((style, int(program), int(velocity), int(octave)))
        self.chords = [c for label in self.form for c in self.phrases[label]]
        self.melody = [t for label in self.form for t in self.melodies.get(label, ["-"] * 8 * len(self.phrases[label]))]

    def seconds(self):
        return len(self.chords) * 4 * 60.0 / self.tempo


def chord_notes(root, quality, octave):
    return [12 * (octave + 1) + root + step for step in quality]


def style_notes(style, velocity, octave, loop):
    """(start tick, length, pitch, velocity) of one pass of a part."""
    notes = []
    for i, (root, quality) in enumerate(loop.chords):
        at = i * BAR
        tones = chord_notes(root, quality, octave)
        if style == "pad":
            notes += [(at, BAR, p, velocity) for p in tones]
        elif style == "arp":
            order = tones + [tones[0] + 12] + tones[::-1][1:]
            notes += [(at + k * EIGHTH, EIGHTH, order[k % len(order)], velocity - 8 * (k % 2)) for k in range(8)]
        elif style == "bass":
            bass = 12 * (octave + 1) + root
            notes += [(at, 2 * TICKS - 20, bass, velocity), (at + 2 * TICKS, TICKS - 20, bass, velocity - 10),
                      (at + 3 * TICKS, TICKS - 20, bass + 7, velocity - 14)]
        elif style == "drive":
            bass = 12 * (octave + 1) + root
            notes += [(at + k * EIGHTH, EIGHTH - 30, bass + (12 if k == 6 else 0), velocity - 12 * (k % 2))
                      for k in range(8)]
        elif style == "stabs":
            notes += [(at + beat * TICKS + EIGHTH, EIGHTH - 40, p, velocity) for beat in range(4) for p in tones]
    if style == "melody":
        current = None
        for k, token in enumerate(loop.melody + ["-"]):
            if token == ".":
                continue
            if current:
                notes.append((current[0], k * EIGHTH - current[0] - 10, current[1], velocity))
            current = (k * EIGHTH, note(token)) if token != "-" else None
    return notes


KICK, SNARE, SIDE_STICK, CLOSED_HAT, OPEN_HAT, RIDE, BRUSH = 36, 38, 37, 42, 46, 51, 40


def drum_notes(style, velocity, loop):
    notes = []
    for i in range(len(loop.chords)):
        at = i * BAR
        if style == "brushes":
            hits = [(0, KICK, 0), (2 * TICKS, KICK, -10), (TICKS, SIDE_STICK, -8), (3 * TICKS, SIDE_STICK, -8)]
            hits += [(k * EIGHTH, RIDE, -14 - 6 * (k % 2)) for k in range(8)]
        else:
            hits = [(0, KICK, 0), (3 * EIGHTH, KICK, -12), (2 * TICKS, KICK, -4), (TICKS, SNARE, 0), (3 * TICKS, SNARE, 0)]
            hits += [(k * EIGHTH, CLOSED_HAT, -24 - 10 * (k % 2)) for k in range(8) if k != 7]
            hits += [(7 * EIGHTH, OPEN_HAT, -26)]
        notes += [(at + t, EIGHTH, p, max(1, velocity + v)) for t, p, v in hits]
    return notes


def midi_track(events):
    """An MTrk chunk from (tick, status bytes) events."""
    data, last = b"", 0
    for tick, message in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        delta, varlen = tick - last, []
        last = tick
        varlen.append(delta & 0x7F)
        while delta > 0x7F:
            delta >>= 7
            varlen.append(0x80 | (delta & 0x7F))
        data += bytes(reversed(varlen)) + message
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def write_score(loop, passes, path):
    length = len(loop.chords) * BAR
    tempo = [(0, b"\xff\x51\x03" + struct.pack(">I", round(60000000 / loop.tempo))[1:])]
    tracks = [midi_track(tempo)]
    for channel, (style, program, velocity, octave) in enumerate(loop.parts):
        drums = style in ("brushes", "beat")
        ch = 9 if drums else channel
        one_pass = drum_notes(style, velocity, loop) if drums else style_notes(style, velocity, octave, loop)
        events = [(0, bytes([0xC0 | ch, program]))] if not drums else []
        events.append((0, bytes([0xB0 | ch, 93, 0])))  # no chorus: its sweep would not repeat with the loop
        for n in range(passes):
            for start, duration, pitch, vel in one_pass:
                events.append((n * length + start, bytes([0x90 | ch, pitch, vel])))
                events.append((n * length + start + duration, bytes([0x80 | ch, pitch, 0])))
        tracks.append(midi_track(events))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS) + b"".join(tracks))


def make_music(name, lines, tmp, out):
    loop = Loop(name, lines)
    score = os.path.join(tmp, name + ".mid")
    write_score(loop, 3, score)
    rendered = os.path.join(tmp, name + "-3.wav")
    subprocess.run(["fluidsynth", "-q", "-n", "-i", "-C", "0", "-R", "1", "-g", "0.5", "-r", str(RATE),
                    "-F", rendered, "-T", "wav", SOUND_FONT, score], check=True,
                   stdout=subprocess.DEVNULL)
    frames = round(loop.seconds() * RATE)
    if frames % LOOP_GRAIN:
        sys.exit("%s: %d samples a pass, not a whole number of %d: the passes would not repeat exactly"
                 % (name, frames, LOOP_GRAIN))
    middle = os.path.join(tmp, name + "-loop.wav")
    sox(rendered, "-c", "1", "-b", "16", middle, "trim", "%ds" % frames, "%ds" % frames)
    final = os.path.join(tmp, name + ".wav")
    normalise(middle, final, MUSIC_RMS)
    encode(final, name, out, MUSIC_QUALITY)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join("data", "Resources", "Audio"))
    parser.add_argument("--sheet", help="also draw each clip's spectrogram and waveform into this PNG")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        made = []
        for name, lines in blocks(os.path.join(HERE, "effects.txt")):
            make_effect(name, lines, tmp, args.out)
            made.append(name)
        for name, lines in blocks(os.path.join(HERE, "music.txt")):
            make_music(name, lines, tmp, args.out)
            made.append(name)
        if args.sheet:
            sound_sheet.make_sheet([(name, os.path.join(tmp, name + ".wav")) for name in made], tmp, args.sheet)


if __name__ == "__main__":
    sys.exit(main())
