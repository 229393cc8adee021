// A UTF-8 text drawn with a font in its rectangle: size in design units, colour, alignment, line
// spacing; lines break at "\n", and a text too wide for its rectangle is set smaller and then
// wrapped (TextFit.h). Without a font of its own it uses the game's default font
// "Fonts/DejaVuSans" from the resource store.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextLayout.h"

namespace platform {

class FieldReader;

class Text : public Graphic {
 public:
  void ReadFields(const FieldReader& fields);
  static constexpr const char* kDefaultFontPath = "Fonts/DejaVuSans";

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::shared_ptr<Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }

  // The width of the widest line and the height of all lines, in design units.
  float PreferredWidth() const;
  float PreferredHeight() const;

  void Populate(const GraphicContext& context, GraphicQuads& out) const override;

  // The font in use: the text's own, else the default one (empty if that cannot be loaded).
  std::shared_ptr<Font> EffectiveFont() const;
  // The text as it is set in its rectangle, at the size and with the breaks the fit chose.
  FittedText Fitted() const;

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

 private:
  TextSettings Settings() const;

  std::string text_;
  std::shared_ptr<Font> font_;
  mutable std::shared_ptr<Font> defaultFont_;  // looked up once
  // The last fit and what it was made of: a frame redraws the same text in the same box.
  struct FitKey {
    std::string text;
    const Font* font = nullptr;
    int size = 0;
    float lineSpacing = 0;
    Vector2 box;
    bool operator==(const FitKey&) const = default;
  };
  mutable FitKey fitKey_;
  mutable FittedText fitted_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
};

}  // namespace platform
