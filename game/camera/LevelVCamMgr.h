// Switches the level's virtual cameras on the game's events: the running view while the roles
// run (new game, door broken), the close view while the player's role stands at a door, the
// rival's view while the rival, first at the end point, runs onto the platform, and the win view
// when a role has reached the end. The chosen camera gets priority 10, the others 1; the camera
// brain on the main camera does the rest.
#pragma once
#include "framework/core/EventSubscriptions.h"
#include "game/config/ConfigEnums.h"
#include "platform/core/Component.h"
#include "platform/vcam/VirtualCamera.h"

class LevelVCamMgr : public platform::Component {
 public:
  static constexpr int kLivePriority = 10;
  static constexpr int kIdlePriority = 1;

  platform::Ref<platform::VirtualCamera> mainVCamera;   // child "MainVCam"
  platform::Ref<platform::VirtualCamera> nearVCamera;   // child "NearVCam"
  platform::Ref<platform::VirtualCamera> winVCamera;    // child "WinVCam"
  platform::Ref<platform::VirtualCamera> rivalVCamera;  // child "RivalVCam"

  void ShowMainVCamera();
  void ShowNearVCamera();
  void ShowWinCamera();
  void ShowRivalCamera();

 protected:
  void OnCreate() override;

 private:
  void OnLevelNewGame();
  void OnLevelHitDoor(EDoorType doorType);
  void OnLevelExitDoor();
  void OnLevelArrivedEndPos();
  void OnLevelGameLose();
  void Show(const platform::Ref<platform::VirtualCamera>& chosen);
  platform::Ref<platform::VirtualCamera> FindChildCamera(const char* childName);
  qlFW::EventSubscriptions subscriptions;
};
