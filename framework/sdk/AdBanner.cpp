// Placing the banner strip.
#include "framework/sdk/AdBanner.h"

#include "framework/sdk/ADScreenSizeHelper.h"
#include "framework/ui/UIManager.h"
#include "platform/device/Device.h"

namespace qlFW::SDK {

// The banner rectangle is in screen pixels from the top left; the strip is placed in design units
// from the bottom centre of the canvas.
void AdBanner::OnData(const PanelArgs&) {
  const IntRect banner = ADScreenSizeHelper::GetIOSBannerRect();
  const platform::Vector2 canvas = UIManager::Instance().CanvasSize();
  const float w = static_cast<float>(platform::Device::ScreenWidth());
  const float h = static_cast<float>(platform::Device::ScreenHeight());
  if (w <= 0 || h <= 0) return;
  const platform::Vector2 scale{canvas.x / w, canvas.y / h};
  platform::RectTransform* rect = UIRectTransform();
  rect->SetSizeDelta({static_cast<float>(banner.width) * scale.x, static_cast<float>(banner.height) * scale.y});
  rect->SetAnchoredPosition(
      {(static_cast<float>(banner.x) + static_cast<float>(banner.width) / 2) * scale.x - canvas.x / 2,
       (h - static_cast<float>(banner.y + banner.height)) * scale.y});
}

}  // namespace qlFW::SDK
