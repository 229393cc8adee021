// How a canvas maps design units to screen pixels: a constant factor, or a factor taken from the
// screen against a reference resolution (match width or height with a weight, expand, shrink).
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

class FieldReader;

class CanvasScaler : public Component {
 public:
  void ReadFields(const FieldReader& fields);
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode UiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode m) { scaleMode_ = m; }
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
  ScreenMatchMode MatchMode() const { return matchMode_; }
  void SetMatchMode(ScreenMatchMode m) { matchMode_ = m; }
  // 0 matches the width, 1 the height.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = m; }
  float ConstantScaleFactor() const { return constantScale_; }
  void SetConstantScaleFactor(float s) { constantScale_ = s; }

  // Screen pixels per design unit for a screen of this size.
  float ScaleFactorFor(Vector2 screenPixels) const;

 protected:
  bool TakesFrameHooks() const override { return false; }

 private:
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{750, 1334};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
  float constantScale_ = 1;
};

}  // namespace platform
