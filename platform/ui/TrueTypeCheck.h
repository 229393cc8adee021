// The checks a font file passes before stb_truetype reads it. The parser trusts every offset and
// count in the file, so each one it follows is checked here against the bytes first. Knows only
// what our font reader asks of stb: metrics, glyph outlines and pair kerning.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// What is wrong with the font, or empty when everything stb_truetype reads lies inside the bytes:
// the table directory; head, hhea, maxp and hmtx; loca and every glyph in glyf (composite glyphs
// without cycles and within 16-bit coordinates); the Unicode character map; kern and GPOS pair
// kerning. Only TrueType outlines (no collections, no CFF).
std::string TrueTypeFault(std::span<const uint8_t> font);

}  // namespace platform
