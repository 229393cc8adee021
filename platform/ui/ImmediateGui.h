// The immediate-mode pass: components call Label from their OnImmediateGui hook; the labels are
// collected while the hooks run and drawn right after them, on top of every canvas, through the
// 2D draw list. Rectangles are screen pixels from the bottom-left like every screen point;
// FromTop turns one measured from the top of the screen (as debug overlays are laid out) into one.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Rect.h"
#include "platform/ui/GuiStyle.h"

namespace platform {

class Font;

class ImmediateGui : public EngineService {
 public:
  static constexpr int kOpenOrder = Engine::kImmediateGuiOrder - 1;  // just before the hooks
  static constexpr int kDrawOrder = Engine::kImmediateGuiOrder;      // just after them

  explicit ImmediateGui(Engine& engine);

  // Draws `text` in `area` this frame. Only an OnImmediateGui hook may call it: anywhere else it
  // is a broken contract (std::logic_error).
  static void Label(const Rect& area, std::string text, const GuiStyle& style);
  // A rectangle whose y is measured down from the top of the screen to its upper edge.
  static Rect FromTop(const Rect& area);

  size_t PendingLabels() const { return labels_.size(); }

 private:
  struct PendingLabel {
    Rect area;
    std::string text;
    GuiStyle style;
  };

  void Open();
  void Draw();
  std::shared_ptr<Font> FontFor(const GuiStyle& style);

  std::vector<PendingLabel> labels_;
  std::shared_ptr<Font> defaultFont_;
  bool open_ = false;
};

}  // namespace platform
