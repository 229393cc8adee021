// The win panel: the title drops in, the award line ("score x multiple") shows when there is an
// award, up to ShowWinDiamondMax diamonds scatter from the centre and fly into the counter, which
// counts up by the award; only then does the continue button fade in and take presses, with the
// offer above it to watch a rewarded video for three times the award while one is available.
// The video's reward comes only from the network's reward callback: the award line turns to
// "score × 3", the extra diamonds fly and count up; a video left early gives nothing. Either way
// the offer goes and continue takes presses again.
#pragma once
#include <vector>

#include "framework/ui/PanelBase.h"
#include "platform/routine/Routine.h"

class DiamondView;

class WinPanel : public qlFW::PanelBase {
 public:
  static constexpr float kScatterRadius = 200;
  static constexpr double kDiamondSoundGap = 0.08;
  static constexpr int kVideoMultiple = 3;

  void OnData(const qlFW::PanelArgs& args) override;
  void OnBtnContinue();
  void OnBtnVideo();
  std::vector<platform::Image*> CreatImage(int count);
  DiamondView* Diamonds() const { return diamondView.Get(); }

 protected:
  void Init() override;
  void AddMultiLanguage() override;

 private:
  platform::Routine ShowTween();
  void DiamondArrived();
  // The award line shows, `count` diamonds fly into the counter and it counts up by them.
  platform::Routine FlyAward(int count);
  platform::Routine ShowVideoReward(int extra);
  void OnVideoClosed(bool granted);
  void SetAwardText();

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
  platform::Ref<platform::Button> btnVideo;
};
