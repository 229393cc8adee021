// The pause panel over a running level: "ResumeBtn" goes on, "LeaveBtn" goes back to the start
// panel; the game's phases stop and start the clock. While it is up it takes every key: Escape
// and P resume, the others move and press the focus among its two buttons (Resume has it first).
#pragma once
#include "framework/ui/PanelBase.h"
#include "platform/ui/Button.h"

class PausePanel : public qlFW::PanelBase, public platform::IKeyHandler {
 public:
  void OnData(const qlFW::PanelArgs& args) override;
  void OnBtnResume();
  void OnBtnLeave();
  bool OnKey(platform::Key key) override;

 protected:
  void Init() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;
  // However it closes, the level goes on (unless it was left).
  void OnClose() override;

 private:
  platform::Ref<platform::Button> btnResume;
};
