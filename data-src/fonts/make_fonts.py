#!/usr/bin/python3
"""Makes the CJK font of the texts, data/Resources/Fonts/NotoSansCJK-Subset.ttf, and its licence.

The font holds exactly the characters of the text table's Chinese, Japanese and Korean texts
(data-src/tables/Language.csv), plus printable ASCII for the numbers and file names those texts
are filled with. Its glyphs come from Debian's Noto Sans CJK SC (fonts-noto-cjk, SIL Open Font
License 1.1), cut out by fontTools' subsetter (pyftsubset, python3-fonttools) and turned from
cubic CFF outlines into the quadratic TrueType outlines our font reader checks and draws. The same
table gives the same file, byte for byte.

Debian's own Python is named on purpose: fontTools is its package. Run from the repository root:
  data-src/fonts/make_fonts.py [--out FOLDER]        (default data/Resources/Fonts)
"""
import argparse
import csv
import os
import subprocess
import sys
import tempfile

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(ROOT, "data-src", "tables", "Language.csv")
SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
SOURCE_LICENCE = "/usr/share/doc/fonts-noto-cjk/copyright"
FACE = 2  # Noto Sans CJK SC in the collection
NAME = "NotoSansCJK-Subset"
CJK_COLUMNS = ("ChineseSimplified", "Japanese", "Korean")
FILLS = "".join(chr(c) for c in range(0x20, 0x7F))
# Font units of error allowed when a cubic curve becomes quadratic ones (1000 to the em).
CURVE_ERROR = 1.0


def cjk_characters():
    with open(TABLE, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    names = rows[0]
    columns = [names.index(c) for c in CJK_COLUMNS]
    text = "".join(row[c].replace("{0}", "") for row in rows[3:] for c in columns)
    return sorted(set(text + FILLS) - {"\n", "\r"})


def subset(characters, out_file):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write("".join(characters))
        text_file = f.name
    try:
        subprocess.run([sys.executable, "-m", "fontTools.subset", SOURCE, f"--font-number={FACE}",
                        f"--text-file={text_file}", f"--output-file={out_file}", "--no-hinting",
                        "--layout-features=", "--notdef-outline", "--name-IDs=0,1,2,3,4,5,6",
                        "--drop-tables+=VORG,vhea,vmtx,BASE,GDEF,GPOS,GSUB,DSIG"], check=True)
    finally:
        os.unlink(text_file)


def to_truetype(font):
    """Replaces the CFF outlines by TrueType ones drawn through the cubic-to-quadratic pen."""
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyf = font["glyf"] = newTable("glyf")
    font["loca"] = newTable("loca")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, CURVE_ERROR, reverse_direction=True))
        glyf[name] = pen.glyph()
    del font["CFF "]
    maxp = font["maxp"] = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font.sfntVersion = "\000\001\000\000"


def licence_text(font):
    with open(SOURCE_LICENCE, encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = lines.index("License: SIL-1.1", lines.index("License: SIL-1.1") + 1)
    body = []
    for line in lines[start + 1:]:
        if not line.startswith(" "):
            break
        body.append("" if line == " ." else line[1:])
    notice = font["name"].getDebugName(0)
    return (f"{NAME}.ttf: the characters of the game's Chinese, Japanese and Korean texts, cut out of\n"
            f"Noto Sans CJK SC (Debian package fonts-noto-cjk) by data-src/fonts/make_fonts.py.\n\n"
            f"{notice}\n\n" + "\n".join(body).strip("\n") + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "data", "Resources", "Fonts"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    characters = cjk_characters()
    with tempfile.TemporaryDirectory() as temp:
        cut = os.path.join(temp, "cut.otf")
        subset(characters, cut)
        font = TTFont(cut, recalcTimestamp=False)
        to_truetype(font)
        font.save(os.path.join(args.out, NAME + ".ttf"), reorderTables=True)
        missing = [c for c in characters if ord(c) not in font.getBestCmap()]
    with open(os.path.join(args.out, NAME + ".LICENSE.txt"), "w", encoding="utf-8") as f:
        f.write(licence_text(font))
    if missing:
        sys.exit("Noto Sans CJK SC has no glyph for: " + " ".join(f"U+{ord(c):04X}" for c in missing))


if __name__ == "__main__":
    main()
