// A text element: its font, its settings and its fields; the glyphs are set by TextLayout, at the
// raster size the text covers on screen.
#include "platform/ui/Text.h"

#include "platform/assets/FieldReader.h"
#include "platform/assets/ResourceStore.h"

namespace platform {

// Picks the font, fits the string to the rectangle and hands the result to TextLayout as quads.
// Populate is the drawing path: it takes the font from here, the size and breaks from Fitted, and
// everything else from Settings. Fitted and this method keep their results in mutable members, so
// the const calls write to the object. A default font that comes back null is not remembered, and
// the next call looks again.
std::shared_ptr<Font> Text::EffectiveFont() const {
  if (font_) return font_;
  if (defaultFont_) return defaultFont_;
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  defaultFont_ = engine->Service<ResourceStore>().Load<Font>(kDefaultFontPath);
  return defaultFont_;
}

TextSettings Text::Settings() const { return {static_cast<float>(fontSize_), alignment_, lineSpacing_, DrawColor()}; }

// Measured at the full font size and with the text's own breaks, whatever the fit chose;
// PreferredHeight does the same.
float Text::PreferredWidth() const {
  auto font = EffectiveFont();
  return font ? TextLayout::PreferredWidth(*font, text_, static_cast<float>(fontSize_)) : 0;
}

float Text::PreferredHeight() const {
  auto font = EffectiveFont();
  return font ? TextLayout::PreferredHeight(*font, text_, Settings()) : 0;
}

FittedText Text::Fitted() const {
  RectTransform* rect = Rectangle();
  auto font = EffectiveFont();
  if (!rect || !font) return {text_, static_cast<float>(fontSize_), false};
  // The key holds all that Fit is given, so a new input to Fit must be added here too or an old
  // fit would be drawn. The font pointer is only compared; an unused key has a null one and so
  // never matches.
  FitKey key{text_, font.get(), fontSize_, lineSpacing_, rect->GetRect().Size()};
  if (!(key == fitKey_)) {
    fitted_ = TextFit::Fit(*font, text_, static_cast<float>(fontSize_), lineSpacing_, key.box);
    fitKey_ = std::move(key);
  }
  return fitted_;
}

void Text::Populate(const GraphicContext& context, GraphicQuads& out) const {
  RectTransform* rect = Rectangle();
  auto font = EffectiveFont();
  if (!rect || !font) return;
  const FittedText fitted = Fitted();
  TextSettings settings = Settings();
  // The fit may have shrunk the text, so its size replaces the one from Settings.
  settings.size = fitted.size;
  TextLayout::AppendQuads(*font, fitted.text, settings, rect->GetRect(), context.pixelsPerUnit, out);
}

void Text::ReadFields(const FieldReader& f) {
  ReadGraphicFields(f);
  f.Read("text", text_);
  f.Read("font", font_);
  f.Read("fontSize", fontSize_);
  f.ReadNamed("alignment", alignment_,
              {{"UpperLeft", TextAnchor::UpperLeft},
               {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight},
               {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter},
               {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft},
               {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
  f.Read("lineSpacing", lineSpacing_);
}

}  // namespace platform
