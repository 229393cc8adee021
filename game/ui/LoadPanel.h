// The load panel: covers the start-up with a bar that fills to 0.7 while the level scene loads,
// runs to full and closes when the start panel opens. A start-up that cannot go on keeps the
// panel up with the reason in its text.
#pragma once
#include <string>

#include "framework/ui/PanelBase.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class LoadPanel : public qlFW::PanelBase {
 public:
  static constexpr float kFirstFill = 0.7f;
  static constexpr float kFirstFillSeconds = 0.5f;
  static constexpr float kFullSeconds = 0.3f;
  static constexpr int kErrorFontSize = 30;
  // The failure takes several lines where the one line "Loading..." stood.
  static constexpr float kErrorWidth = 680, kErrorHeight = 320;

  void OnData(const qlFW::PanelArgs& args) override;
  // The bar runs from where it stands to full, then the panel closes; once only.
  void SetFullAndClose();
  // The bar goes and the text says why the game cannot start (lines break at "\n").
  void ShowError(const std::string& message);

  platform::Slider* GetSlider() const { return slider.Get(); }
  const std::string& Message() const;

 protected:
  void Init() override;

 private:
  void ShowProgress();
  platform::Routine FullAndClose();
  platform::Tween FillTo(float end, float seconds);

  platform::Ref<platform::Slider> slider;  // "Slider"
  platform::Ref<platform::Text> text;      // "Text", the line under the bar
  platform::Tween sliderTween;
  bool closing = false;
};
