// Virtual cameras and the brain through the real frame loop: who drives the main camera,
// following and looking at targets, eased blends, cuts and lenses.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/Template.h"
#include "platform/render/Camera.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/support/World.h"

namespace vcamtest {
namespace {

using namespace platform;

// Sets up a main camera with a brain on it, and lets each test add virtual cameras and step the
// world to see where the main camera ends up. Tests change priorities, enabling, targets or lenses
// between steps, and the brain's choice shows in the main camera's position and field of view
// after the next step. The world is a member, so it is ready before the constructor body creates
// objects in it. The blend time of 1 s makes a blend last 60 frames.
class VirtualCameraTest : public ::testing::Test {
 protected:
  VirtualCameraTest() {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag(Camera::kMainCameraTag);
    camera = o->AddComponent<Camera>();
    camera->fieldOfView = 60;
    brain = o->AddComponent<CameraBrain>();
    brain->blendTime = 1.0f;
  }
  // Virtual cameras made one after another are also enabled in that order, which decides between
  // equal priorities.
  VirtualCamera* MakeVcam(const char* name, Vector3 at, int priority) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    VirtualCamera* v = o->AddComponent<VirtualCamera>();
    v->priority = priority;
    return v;
  }
  Vector3 CameraPosition() const { return camera->GetTransform().Position(); }

  testsupport::World world;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheLiveCameraOfHighestPriorityDrivesAndTheFirstViewIsACut) {
  VirtualCamera* low = MakeVcam("Low", {1, 0, 0}, 1);
  VirtualCamera* high = MakeVcam("High", {5, 0, 0}, 10);
  // The main camera was never placed at (5, 0, 0), yet one frame takes it there: with no earlier
  // view there is nothing to blend from.
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), high);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(CameraPosition(), Vector3(5, 0, 0));
  high->GetSceneObject().SetActive(false);  // no longer live: the next one takes over
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), low);
  EXPECT_TRUE(brain->IsBlending());
}

TEST_F(VirtualCameraTest, OfEqualPrioritiesTheOneEnabledLastWins) {
  VirtualCamera* first = MakeVcam("First", {1, 0, 0}, 5);
  VirtualCamera* second = MakeVcam("Second", {2, 0, 0}, 5);
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), second);
  // Switching it off and on again counts as a new enabling, so it moves ahead of the second camera
  // though it was made earlier.
  first->SetEnabled(false);
  first->SetEnabled(true);
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), first);
}

TEST_F(VirtualCameraTest, BlendEasesInAndOutOverTheBrainsBlendTime) {
  VirtualCamera* a = MakeVcam("A", {0, 0, 0}, 10);
  VirtualCamera* b = MakeVcam("B", {10, 0, 0}, 1);
  world.Step();
  ASSERT_EQ(CameraPosition(), Vector3(0, 0, 0));
  // Raised only after A has been live for a frame; otherwise B would be the first view and would
  // cut.
  b->SetPriority(20);
  // frames of 1/60 s: the blend has run k/60 s after the k-th frame
  struct Point {
    int frames;
    float expectedX;
  };
  // The frame counts are increments, so the checks fall at 15, 30, 45 and 60 frames. The curve is
  // 10 * (0.5 - 0.5 * cos(pi * t)): about 1.46 at a quarter of the time, 5 at half, 8.54 at three
  // quarters and 10 at the end.
  const Point points[] = {{15, 10 * (0.5f - 0.5f * std::cos(0.25f * 3.14159265f))},
                          {15, 5.0f},
                          {15, 10 * (0.5f - 0.5f * std::cos(0.75f * 3.14159265f))},
                          {15, 10.0f}};
  for (const Point& p : points) {
    world.Step(p.frames);
    EXPECT_NEAR(CameraPosition().x, p.expectedX, 1e-3) << "after " << brain->BlendProgress();
  }
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  (void)a;
}

TEST_F(VirtualCameraTest, ABlendCutShortGoesOnFromWhereItGotTo) {
  MakeVcam("A", {0, 0, 0}, 10);
  VirtualCamera* b = MakeVcam("B", {10, 0, 0}, 1);
  VirtualCamera* c = MakeVcam("C", {0, 10, 0}, 1);
  world.Step();
  b->SetPriority(20);
  world.Step(30);
  Vector3 halfway = CameraPosition();
  ASSERT_NEAR(halfway.x, 5, 1e-3);
  // Outranks B while the blend from A to B is half done, so the new blend has to start from the
  // point reached, (5, 0, 0), and not from A or B.
  c->SetPriority(30);
  world.Step();
  // One frame into the new blend the eased share is about 0.0007 of a distance of 11.2, a move of
  // under 0.01. Starting from either A or B would jump by 5.
  EXPECT_LT(Vector3::Distance(CameraPosition(), halfway), 0.05f);  // no jump
  // With the frame above this makes 61, one more than the blend needs.
  world.Step(60);
  EXPECT_EQ(CameraPosition(), Vector3(0, 10, 0));
}

TEST_F(VirtualCameraTest, ZeroBlendTimeCuts) {
  MakeVcam("A", {0, 0, 0}, 10);
  VirtualCamera* b = MakeVcam("B", {10, 0, 0}, 1);
  // Set before any switch, so that B's takeover is complete within a single frame.
  brain->blendTime = 0;
  world.Step();
  b->SetPriority(20);
  world.Step();
  EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0));
  EXPECT_FALSE(brain->IsBlending());
}

TEST_F(VirtualCameraTest, FollowsAndLooksAtItsTargetsWithOffsets) {
  SceneObject* role = SceneObject::Create("Role");
  VirtualCamera* v = MakeVcam("Chase", {0, 0, 0}, 10);
  v->follow = &role->GetTransform();
  v->followOffset = {0, 4, -6};
  v->lookAt = &role->GetTransform();
  v->lookAtOffset = {0, 1, 0};
  // The target jumps between steps, and the camera must be at its full offset after one frame,
  // with no lag behind it.
  for (float z : {0.0f, 12.0f, 30.0f}) {
    role->GetTransform().SetPosition({1, 0, z});
    world.Step();
    EXPECT_EQ(CameraPosition(), Vector3(1, 4, z - 6));
    // The view aims at the target plus its offset, (1, 1, z), from (1, 4, z - 6), so it looks
    // along (0, -3, 6). A dot product above 0.9999 allows less than one degree of error.
    Vector3 towards = (Vector3(1, 1, z) - CameraPosition()).Normalized();
    EXPECT_GT(Vector3::Dot(camera->GetTransform().Forward(), towards), 0.9999f);
    EXPECT_EQ(v->GetTransform().Position(), CameraPosition());  // the virtual camera moves too
  }
}

TEST_F(VirtualCameraTest, ALensOfZeroKeepsTheCamerasFieldOfViewAndOthersDriveIt) {
  camera->fieldOfView = 73.1f;  // fitted to a tall screen
  VirtualCamera* keep = MakeVcam("Keep", {0, 0, 0}, 10);
  world.Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 73.1f);
  // Changing the lens of the camera already live takes effect on the next frame, with no switch
  // needed.
  keep->fieldOfView = 40;
  world.Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
}

TEST_F(VirtualCameraTest, WithNoLiveVirtualCameraTheCameraStaysWhereItIs) {
  VirtualCamera* only = MakeVcam("Only", {3, 0, 0}, 10);
  world.Step();
  only->GetSceneObject().SetActive(false);
  // Several frames, so that a slow drift away from the last position would show as well as a jump.
  world.Step(10);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(CameraPosition(), Vector3(3, 0, 0));
}

TEST_F(VirtualCameraTest, TemplateFieldsSetTheViewAndTheBlend) {
  // Each "ref" names another object of the same tree, and must end up pointing at the copy made by
  // Instantiate. The values differ from those the fixture sets, so a field left unread would show.
  const std::string json = R"({"name": "Level", "children": [
    {"name": "Player", "transform": {"position": [0, 0, 30]}},
    {"name": "NearVCam", "components": [{"type": "VirtualCamera", "priority": 12, "follow": {"ref": "Player"},
      "followOffset": [0, 2, -3], "lookAt": {"ref": "Player"}, "lookAtOffset": [0, 1, 0], "fieldOfView": 45}]},
    {"name": "Brain", "components": [{"type": "CameraBrain", "blendTime": 0.25, "useUnscaledTime": true}]}]})";
  auto level = Template::Parse(std::vector<uint8_t>(json.begin(), json.end()), "Level.json");
  ASSERT_TRUE(level);
  SceneObject* root = level->Instantiate();
  ASSERT_TRUE(root);
  auto* v = root->GetTransform().Find("NearVCam")->GetSceneObject().GetComponent<VirtualCamera>();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->priority, 12);
  EXPECT_EQ(v->follow.Get(), root->GetTransform().Find("Player"));
  EXPECT_EQ(v->followOffset, Vector3(0, 2, -3));
  EXPECT_EQ(v->lookAt.Get(), root->GetTransform().Find("Player"));
  EXPECT_FLOAT_EQ(v->fieldOfView, 45);
  // This is a second brain, apart from the fixture's own on the main camera; only its loaded
  // fields are checked.
  auto* b = root->GetTransform().Find("Brain")->GetSceneObject().GetComponent<CameraBrain>();
  ASSERT_TRUE(b);
  EXPECT_FLOAT_EQ(b->blendTime, 0.25f);
  EXPECT_TRUE(b->useUnscaledTime);
  world.Step();
  // The player at (0, 0, 30) plus the follow offset (0, 2, -3), reached in one frame because it is
  // the first view.
  EXPECT_EQ(CameraPosition(), Vector3(0, 2, 27));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
}

}  // namespace
}  // namespace vcamtest
