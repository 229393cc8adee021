// Text set in a rectangle with a font: lines break at "\n" only, each line sits on its baseline,
// the block is aligned in the rectangle, each glyph is a quad from the font's atlas. Sizes are in
// the rectangle's own units; the screen pixels one unit covers pick the glyphs' raster size.
#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/GraphicQuad.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Font;

struct TextSettings {
  float size = 14;  // em size
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  Color color = Color::White();
};

namespace TextLayout {

// The width of the widest line and the height of all lines.
float PreferredWidth(const Font& font, const std::string& text, float size);
float PreferredHeight(const Font& font, const std::string& text, const TextSettings& settings);

// Appends one quad per inked glyph, in the rectangle's space, textured with the font's atlas.
void AppendQuads(Font& font, const std::string& text, const TextSettings& settings, const Rect& area,
                 float pixelsPerUnit, GraphicQuads& out);

}  // namespace TextLayout
}  // namespace platform
