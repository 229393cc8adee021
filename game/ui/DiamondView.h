// The diamond counter: the number, the diamond icon and a background that stays as much wider
// than the number as it was laid out, so it widens and narrows with the digits. It can count up
// (0.4 s, out-quad) and tell where its icon stands in another rectangle's space.
#pragma once
#include "framework/ui/ViewBase.h"
#include "platform/math/Vector3.h"

class DiamondView : public qlFW::ViewBase {
 public:
  static constexpr float kCountSeconds = 0.4f;

  void SetNum(int value);
  void AddValue(int value);
  // The icon's position in `parent`'s local space (z 0); the origin when it cannot be placed.
  platform::Vector3 GetIconRectPos(platform::RectTransform& parent) const;
  void CheckBgSize();
  int CurrValue() const { return currValue; }

 protected:
  void Init() override;

 private:
  platform::Ref<platform::RectTransform> rectIcon;
  platform::Ref<platform::Text> txtValue;
  platform::Ref<platform::RectTransform> rectBg;
  int currValue = 0;
  float offset = 0;
};
