// The win panel: the title drops in, the award line ("score x multiple") shows when there is an
// award, up to ShowWinDiamondMax diamonds scatter from the centre and fly into the counter, which
// counts up by the award; only then does the continue button fade in and take presses.
#pragma once
#include <vector>

#include "framework/ui/PanelBase.h"
#include "platform/routine/Routine.h"

class DiamondView;

class WinPanel : public qlFW::PanelBase {
 public:
  static constexpr float kScatterRadius = 200;
  static constexpr double kDiamondSoundGap = 0.08;

  void OnData(const qlFW::PanelArgs& args) override;
  void OnBtnContinue();
  std::vector<platform::Image*> CreatImage(int count);
  DiamondView* Diamonds() const { return diamondView.Get(); }

 protected:
  void Init() override;

 private:
  platform::Routine ShowTween();
  void DiamondArrived();

  platform::Ref<DiamondView> diamondView;
  platform::Ref<platform::RectTransform> rectTitle;
  platform::Ref<platform::Button> btnContinue;
  platform::Ref<platform::Image> imgBtnContinue;
  platform::Ref<platform::Text> txtBtnContinue;
  platform::Ref<platform::SceneObject> goAward;
  platform::Ref<platform::Text> txtAward;
  platform::Ref<platform::RectTransform> parent;
  platform::Ref<platform::SceneObject> diamondModel;
  double lastDiamondSound = -1;  // unscaled seconds
};
