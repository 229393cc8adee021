// The scale factor: for match width or height the two axis ratios are blended in log space, so a
// weight of 0.5 treats a screen twice as wide and half as high as the reference like the reference.
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"

namespace platform {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float wr = screen.x / referenceResolution_.x;
  float hr = screen.y / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand: return std::min(wr, hr);
    case ScreenMatchMode::Shrink: return std::max(wr, hr);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  float logScale = Mathf::Lerp(std::log2(wr), std::log2(hr), match_);
  return std::exp2(logScale);
}

void CanvasScaler::ReadFields(const FieldReader& f) {
  f.ReadNamed(
      "uiScaleMode", scaleMode_,
      {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  f.Read("referenceResolution", referenceResolution_);
  f.ReadNamed("screenMatchMode", matchMode_,
              {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
               {"Expand", ScreenMatchMode::Expand},
               {"Shrink", ScreenMatchMode::Shrink}});
  f.Read("matchWidthOrHeight", match_);
  f.Read("scaleFactor", constantScale_);
}

}  // namespace platform
