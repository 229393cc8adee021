// Collecting and drawing the immediate-mode labels.
#include "platform/ui/ImmediateGui.h"

#include <stdexcept>

#include "platform/assets/ResourceStore.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace platform {

// Runs the label pass as two render stages around the hooks. Open empties the list and lets Label
// add to it; Draw shuts it again, lays each label out as quads and submits them to the renderer.
// Labels last one frame, so a hook must repeat its call every frame.
ImmediateGui::ImmediateGui(Engine& engine) {
  engine.Service<Renderer2D>();
  engine.AddStage(FrameStage::Render, kOpenOrder, [this] { Open(); });
  engine.AddStage(FrameStage::Render, kDrawOrder, [this] { Draw(); });
}

void ImmediateGui::Label(const Rect& area, std::string text, const GuiStyle& style) {
  ImmediateGui& gui = Engine::Current().Service<ImmediateGui>();
  if (!gui.open_) throw std::logic_error("ImmediateGui::Label called outside an OnImmediateGui hook");
  gui.labels_.push_back({area, std::move(text), style});
}

Rect ImmediateGui::FromTop(const Rect& area) {
  // On a screen 1080 high, y 10 and height 20 give a bottom edge at 1050.
  return {area.x, static_cast<float>(Device::ScreenHeight()) - area.y - area.height, area.width, area.height};
}

void ImmediateGui::Open() {
  labels_.clear();
  open_ = true;
}

std::shared_ptr<Font> ImmediateGui::FontFor(const GuiStyle& style) {
  if (style.font) return style.font;
  // Loaded when a label without its own font is first drawn, then kept for later ones.
  if (!defaultFont_) defaultFont_ = ResourceStore::Current().Load<Font>(Text::kDefaultFontPath);
  return defaultFont_;
}

void ImmediateGui::Draw() {
  // Closed before any drawing, so a late Label call throws instead of changing the list being
  // walked.
  open_ = false;
  Renderer2D& renderer = Renderer2D::Get();
  GraphicQuads quads;
  for (const PendingLabel& label : labels_) {
    std::shared_ptr<Font> font = FontFor(label.style);
    if (!font) continue;
    quads.clear();
    TextSettings settings{static_cast<float>(label.style.fontSize), label.style.alignment, 1, label.style.textColor};
    TextLayout::AppendQuads(*font, label.text, settings, label.area, 1, quads);
    for (const GraphicQuad& q : quads) renderer.Submit({q.corners, q.uvs, q.texture, q.color, std::nullopt});
  }
  labels_.clear();
}

}  // namespace platform
