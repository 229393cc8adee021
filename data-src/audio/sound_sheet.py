"""The sound sheet (docs/content/sounds.png): for each clip, SoX's spectrogram under its name and
the clip's waveform below it, laid out in a grid. SoX draws the spectrograms (with the name as
their title); this module reads them, draws the waveforms and writes the sheet, with nothing but
the standard library.
"""
import array
import os
import struct
import subprocess
import wave
import zlib

CELL_WIDTH = 300   # the spectrogram's own plot, in pixels; SoX adds its axes and title around it
CELL_HEIGHT = 90
WAVE_HEIGHT = 48
COLUMNS = 4
BACKGROUND = (24, 24, 28)
WAVE = (120, 200, 255)
MIDLINE = (70, 70, 80)


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit paletted or RGB PNG without interlace."""
    data = open(path, "rb").read()
    at, chunks, idat = 8, {}, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour not in (2, 3):
        raise ValueError("%s: only 8-bit paletted or RGB pictures are read" % path)
    step = 1 if colour == 3 else 3
    raw, stride = zlib.decompress(idat), width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up, corner = previous[x], previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        if colour == 3:
            palette = chunks[b"PLTE"]
            rows.append([tuple(palette[3 * i:3 * i + 3]) for i in line])
        else:
            rows.append([tuple(line[3 * i:3 * i + 3]) for i in range(width)])
    return width, height, rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def waveform(wav, width):
    """Rows of a waveform strip: the peak of each column's stretch of samples, up and down."""
    with wave.open(wav) as w:
        samples = array.array("h", w.readframes(w.getnframes()))
    rows = [[BACKGROUND] * width for _ in range(WAVE_HEIGHT)]
    middle = WAVE_HEIGHT // 2
    for x in range(width):
        stretch = samples[len(samples) * x // width:max(len(samples) * (x + 1) // width, len(samples) * x // width + 1)]
        peak = max((abs(s) for s in stretch), default=0) / 32768.0
        reach = int(peak * (middle - 1))
        for y in range(middle - reach, middle + reach + 1):
            rows[y][x] = WAVE
        if reach == 0:
            rows[middle][x] = MIDLINE
    return rows


def cell(wav, name, tmp):
    picture = os.path.join(tmp, name + "-spectrogram.png")
    subprocess.run(["sox", wav, "-n", "spectrogram", "-x", str(CELL_WIDTH), "-y", str(CELL_HEIGHT), "-q", "16", "-t", name,
                    "-c", "", "-o", picture], check=True)
    width, _, rows = read_png(picture)
    return rows + waveform(wav, width)


def make_sheet(wavs, tmp, out):
    """`wavs`: (name, WAV path) in the order they go on the sheet."""
    cells = [cell(wav, name, tmp) for name, wav in wavs]
    cell_height, cell_width = max(len(c) for c in cells), max(len(c[0]) for c in cells)
    sheet_rows = []
    for first in range(0, len(cells), COLUMNS):
        band = cells[first:first + COLUMNS]
        for y in range(cell_height):
            row = []
            for c in band:
                line = c[y] if y < len(c) else []
                row += line + [BACKGROUND] * (cell_width - len(line))
            row += [BACKGROUND] * (cell_width * COLUMNS - len(row))
            sheet_rows.append(row)
    write_png(out, sheet_rows)
