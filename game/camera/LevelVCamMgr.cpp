// The level's camera switching on named events.
#include "game/camera/LevelVCamMgr.h"

#include "game/model/EventDefine.h"
#include "platform/core/Log.h"

using platform::Action;
using platform::Ref;
using platform::VirtualCamera;

// Subscribes last, so the cameras are already filled in when the first event reaches a handler.
void LevelVCamMgr::OnCreate() {
  // A scene may name the cameras; those it leaves out are its children's.
  if (!mainVCamera) mainVCamera = FindChildCamera("MainVCam");
  if (!nearVCamera) nearVCamera = FindChildCamera("NearVCam");
  if (!winVCamera) winVCamera = FindChildCamera("WinVCam");
  if (!rivalVCamera) rivalVCamera = FindChildCamera("RivalVCam");
  subscriptions.On(EventDefine::LevelNewGameEvent, Action<>(this, &LevelVCamMgr::OnLevelNewGame));
  subscriptions.On<EDoorType>(EventDefine::LevelHitDoorEvent, Action<EDoorType>(this, &LevelVCamMgr::OnLevelHitDoor));
  subscriptions.On(EventDefine::LevelBreakDoorEvent, Action<>(this, &LevelVCamMgr::OnLevelExitDoor));
  subscriptions.On(EventDefine::LevelArrivedEndPosEvent, Action<>(this, &LevelVCamMgr::OnLevelArrivedEndPos));
  subscriptions.On(EventDefine::LevelGameLoseEvent, Action<>(this, &LevelVCamMgr::OnLevelGameLose));
}

// A missing child and a child without the component end alike: an error is logged and an empty
// reference returned, which Show later skips.
Ref<VirtualCamera> LevelVCamMgr::FindChildCamera(const char* childName) {
  platform::Transform* child = GetTransform().Find(childName);
  VirtualCamera* camera = child ? child->GetSceneObject().GetComponent<VirtualCamera>() : nullptr;
  if (!camera) platform::Log::Error(std::string("LevelVCamMgr: no virtual camera on the child \"") + childName + "\"");
  return camera;
}

void LevelVCamMgr::OnLevelNewGame() { ShowMainVCamera(); }
// The door type arrives with the event but plays no part: every kind of door gets the same near
// view.
void LevelVCamMgr::OnLevelHitDoor(EDoorType) { ShowNearVCamera(); }
void LevelVCamMgr::OnLevelExitDoor() { ShowMainVCamera(); }
void LevelVCamMgr::OnLevelArrivedEndPos() { ShowWinCamera(); }
// Losing picks the rival's view only until the next event: an arrival at the end point after it
// switches to the win view, since the latest call to Show decides.
void LevelVCamMgr::OnLevelGameLose() { ShowRivalCamera(); }

void LevelVCamMgr::ShowMainVCamera() { Show(mainVCamera); }
void LevelVCamMgr::ShowNearVCamera() { Show(nearVCamera); }
void LevelVCamMgr::ShowWinCamera() { Show(winVCamera); }
void LevelVCamMgr::ShowRivalCamera() { Show(rivalVCamera); }

// Rewrites every camera's priority on each switch, so no earlier choice has to be remembered:
// choosing the near camera gives main 1, near 10, win 1 and rival 1. Cameras are compared by
// object, not by slot, so one camera named in two slots gets 10 both times instead of being
// lowered again by the second.
void LevelVCamMgr::Show(const Ref<VirtualCamera>& chosen) {
  for (const Ref<VirtualCamera>* camera : {&mainVCamera, &nearVCamera, &winVCamera, &rivalVCamera})
    if (VirtualCamera* c = camera->Get()) c->SetPriority(camera->Get() == chosen.Get() ? kLivePriority : kIdlePriority);
}
