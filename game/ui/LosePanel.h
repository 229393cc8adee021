// The lose panel: the title fades in over 0.8 s, then the continue button over 0.6 s, and only then
// does the button take presses (1.4 s after opening); it plays the level again.
#pragma once
#include "framework/ui/PanelBase.h"

class DiamondView;

class LosePanel : public qlFW::PanelBase {
 public:
  void OnData(const qlFW::PanelArgs& args) override;
  void ShowBtn();
  void OnBtnContinue();

 protected:
  void Init() override;
  void AddMultiLanguage() override;

 private:
  platform::Ref<DiamondView> diamondView;
  platform::Ref<platform::Button> btnContinue;
  platform::Ref<platform::Image> imgTitle;
  platform::Ref<platform::Image> imgBtnContinue;
  platform::Ref<platform::Text> txtBtnContinue;
};
