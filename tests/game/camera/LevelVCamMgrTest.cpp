// The level's cameras following the game's events: priorities on the four virtual cameras,
// and the main camera's brain ending up at the chosen view through the frame loop.
#include <gtest/gtest.h>

#include "framework/core/EventManager.h"
#include "game/camera/LevelVCamMgr.h"
#include "game/model/EventDefine.h"
#include "platform/render/Camera.h"
#include "platform/vcam/CameraBrain.h"
#include "tests/support/World.h"

namespace cameratest {
namespace {

using namespace platform;

// Raises the level's events and checks which of four virtual cameras the manager puts in front.
// The fixture builds a main camera with a brain, and a rig whose four named children the manager
// finds when the rig is activated. An event changes the priorities at once, while the brain needs
// frames to blend to the new view, so the tests read priorities straight after an event and step
// the world before reading the brain.
class LevelVCamMgrTest : public ::testing::Test {
 protected:
  LevelVCamMgrTest() {
    SceneObject* main = SceneObject::Create("Main Camera");
    main->SetTag(Camera::kMainCameraTag);
    main->AddComponent<Camera>();
    brain = main->AddComponent<CameraBrain>();
    brain->blendTime = 0.5f;
    SceneObject* rig = SceneObject::Create("Cameras");
    rig->SetActive(false);  // as a template builds it: children first, then the manager's creation
    float x = 0;
    for (const char* name : {"MainVCam", "NearVCam", "WinVCam", "RivalVCam"}) {
      SceneObject* child = SceneObject::Create(name, &rig->GetTransform());
      // The cameras stand at x = 10, 20, 30 and 40, so the brain's position alone tells which view
      // it has reached.
      child->GetTransform().SetPosition({x += 10, 0, 0});
      // 5 is neither the live nor the idle priority, so a camera the manager failed to touch fails
      // the check in Chosen().
      child->AddComponent<VirtualCamera>()->priority = 5;
    }
    manager = rig->AddComponent<LevelVCamMgr>();
    rig->SetActive(true);
  }

  static void Raise(const char* event) {
    // The door hit event carries the door's type as its argument; the other events used here are
    // raised without one.
    if (event == EventDefine::LevelHitDoorEvent)
      qlFW::EventManager::Instance().InvokeEvent<EDoorType>(event, EDoorType::Glass_Door);
    else
      qlFW::EventManager::Instance().InvokeEvent(event);
  }
  // Which camera holds priority 10, checked to hold 1 on the others.
  VirtualCamera* Chosen() const {
    // Stays null when no camera is live, so callers must check the result before using it.
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* c : {manager->mainVCamera.Get(), manager->nearVCamera.Get(), manager->winVCamera.Get(),
                             manager->rivalVCamera.Get()}) {
      if (c->Priority() == LevelVCamMgr::kLivePriority) {
        EXPECT_EQ(chosen, nullptr) << "two cameras at 10";
        chosen = c;
      } else {
        EXPECT_EQ(c->Priority(), LevelVCamMgr::kIdlePriority);
      }
    }
    return chosen;
  }

  testsupport::World world;
  CameraBrain* brain = nullptr;
  LevelVCamMgr* manager = nullptr;
};

TEST_F(LevelVCamMgrTest, FindsItsFourChildCameras) {
  ASSERT_TRUE(manager->mainVCamera);
  EXPECT_EQ(manager->mainVCamera->GetSceneObject().Name(), "MainVCam");
  EXPECT_EQ(manager->nearVCamera->GetSceneObject().Name(), "NearVCam");
  EXPECT_EQ(manager->winVCamera->GetSceneObject().Name(), "WinVCam");
  EXPECT_EQ(manager->rivalVCamera->GetSceneObject().Name(), "RivalVCam");
}

TEST_F(LevelVCamMgrTest, PrioritiesFollowTheEventsOfALevel) {
  struct Step {
    const char* event;
    const char* expected;
  };
  // The order matters, as each event starts from the view the one before it left. The end position
  // is reached from the near, main and rival views in turn, and the win camera must take over from
  // each.
  const Step level[] = {
      {EventDefine::LevelNewGameEvent, "MainVCam"},      {EventDefine::LevelHitDoorEvent, "NearVCam"},
      {EventDefine::LevelBreakDoorEvent, "MainVCam"},    {EventDefine::LevelHitDoorEvent, "NearVCam"},
      {EventDefine::LevelArrivedEndPosEvent, "WinVCam"}, {EventDefine::LevelNewGameEvent, "MainVCam"},
      {EventDefine::LevelArrivedEndPosEvent, "WinVCam"},  // from the running view too
      {EventDefine::LevelNewGameEvent, "MainVCam"},      {EventDefine::LevelHitDoorEvent, "NearVCam"},
      {EventDefine::LevelGameLoseEvent, "RivalVCam"},  // the rival first at the end, from a door
      {EventDefine::LevelArrivedEndPosEvent, "WinVCam"},
  };
  for (const Step& step : level) {
    Raise(step.event);
    VirtualCamera* chosen = Chosen();
    ASSERT_TRUE(chosen) << step.event;
    EXPECT_EQ(chosen->GetSceneObject().Name(), step.expected) << "after " << step.event;
    world.StepSeconds(0.6f);  // past the blend
    EXPECT_EQ(brain->ActiveVirtualCamera(), chosen);
    EXPECT_EQ(brain->GetTransform().Position(), chosen->GetTransform().Position());
  }
}

TEST_F(LevelVCamMgrTest, ADestroyedManagerHearsNoMoreEvents) {
  Raise(EventDefine::LevelNewGameEvent);
  // The pointer is fetched while the manager still exists, because it is needed after the manager
  // is destroyed.
  VirtualCamera* near = manager->nearVCamera.Get();
  manager->Destroy();
  world.Step();
  // The new game event left the near camera idle, so a manager that still listened would raise it
  // to 10 here.
  Raise(EventDefine::LevelHitDoorEvent);
  EXPECT_EQ(near->Priority(), LevelVCamMgr::kIdlePriority);
}

TEST(LevelVCamMgrMissingChild, LogsTheMissingCameraAndStillSwitchesTheOthers) {
  testsupport::World world;
  SceneObject* rig = SceneObject::Create("Cameras");
  rig->SetActive(false);
  for (const char* name : {"MainVCam", "NearVCam"})
    SceneObject::Create(name, &rig->GetTransform())->AddComponent<VirtualCamera>();
  LevelVCamMgr* manager = rig->AddComponent<LevelVCamMgr>();
  rig->SetActive(true);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "WinVCam"));
  // This event selects the win camera, which the rig lacks: the call must get past the missing one
  // and still set the two present cameras to idle.
  qlFW::EventManager::Instance().InvokeEvent(EventDefine::LevelArrivedEndPosEvent);
  EXPECT_EQ(manager->mainVCamera->Priority(), LevelVCamMgr::kIdlePriority);
  EXPECT_EQ(manager->nearVCamera->Priority(), LevelVCamMgr::kIdlePriority);
}

}  // namespace
}  // namespace cameratest
