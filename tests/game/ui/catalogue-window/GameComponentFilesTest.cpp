// Each game component the registry offers, built from a template file with its fields: the
// level cameras and the follow rig with its shake, and the three operation guides.
#include <gtest/gtest.h>

#include "game/GameComponents.h"
#include "game/camera/CameraShake.h"
#include "game/camera/LevelVCamMgr.h"
#include "game/camera/SmoothFollow2.h"
#include "game/ui/OperationClickGuide.h"
#include "game/ui/OperationSlideGuide.h"
#include "game/ui/OperationSlideUpGuide.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "tests/support/DataFolderTest.h"

using namespace platform;

namespace {

// Writes small JSON templates into a test data folder, loads them through the resource store and
// compares the built components with the text. Each test gives fields their values in the file and
// reads them back from the component. References are checked in both ways they get filled: named
// in the file, or found among the children when the file leaves them out. Apart from one camera
// switch, the tests read the components straight after instantiating, without running any frames.
class GameComponentFilesTest : public testsupport::DataFolderTest {
 protected:
  GameComponentFilesTest() { RegisterGameComponents(); }
  SceneObject* Build(const std::string& path, const std::string& json) {
    // The file is written with its extension but loaded without it, as resource paths leave it
    // out.
    WriteResource(path + ".json", json);
    auto made = ResourceStore::Current().Load<Template>(path);
    return made ? made->Instantiate() : nullptr;
  }
  // The path must exist, because the result of Find is used unchecked. Tests assert the root
  // before calling this.
  static SceneObject& At(SceneObject* root, const char* path) {
    return root->GetTransform().Find(path)->GetSceneObject();
  }
};

TEST_F(GameComponentFilesTest, TheLevelCamerasTakeTheCamerasTheFileNamesAndTheirChildrenOtherwise) {
  SceneObject* rig = Build("Cameras/Level", R"({
    "components": [{"type": "LevelVCamMgr", "nearVCamera": {"ref": "Close"}}],
    "children": [
      {"name": "MainVCam", "components": [{"type": "VirtualCamera"}]},
      {"name": "NearVCam", "components": [{"type": "VirtualCamera"}]},
      {"name": "Close", "components": [{"type": "VirtualCamera"}]},
      {"name": "WinVCam", "components": [{"type": "VirtualCamera"}]},
      {"name": "RivalVCam", "components": [{"type": "VirtualCamera"}]}]})");
  ASSERT_TRUE(rig);
  auto* manager = rig->GetComponent<LevelVCamMgr>();
  ASSERT_TRUE(manager);
  // The file names Close, so it must win over the child NearVCam. The other three cameras have no
  // reference in the file and must be found as children.
  EXPECT_EQ(manager->nearVCamera.Get(), At(rig, "Close").GetComponent<VirtualCamera>());
  EXPECT_EQ(manager->mainVCamera.Get(), At(rig, "MainVCam").GetComponent<VirtualCamera>());
  EXPECT_EQ(manager->winVCamera.Get(), At(rig, "WinVCam").GetComponent<VirtualCamera>());
  EXPECT_EQ(manager->rivalVCamera.Get(), At(rig, "RivalVCam").GetComponent<VirtualCamera>());
  manager->ShowNearVCamera();
  EXPECT_EQ(At(rig, "Close").GetComponent<VirtualCamera>()->Priority(), LevelVCamMgr::kLivePriority);
  // NearVCam sits beside the camera in use, so its unchanged priority shows that the switch went
  // through the reference and not through the child's name.
  EXPECT_EQ(At(rig, "NearVCam").GetComponent<VirtualCamera>()->Priority(), 10) << "left as it was";
}

TEST_F(GameComponentFilesTest, TheFollowRigAndItsShakeReadTheirPublicValues) {
  SceneObject* rig = Build("Cameras/Rig", R"({
    "components": [{"type": "SmoothFollow2", "target": {"ref": "Goal"}, "posDamping": 2.5,
                    "lookAtTarget": true, "cancelFollow": true, "moveAndLook": false}],
    "children": [
      {"name": "Goal", "transform": {"position": [0, 0, 10]}},
      {"name": "Main Camera", "components": [{"type": "CameraShake", "posInfluence": [0.5, 0, 0],
        "anglesInfluence": [0, 0, 3], "cycleTime": 0.1, "cycleCount": 2, "fixShake": true,
        "unscaleTime": true, "bothDir": false}]}]})");
  ASSERT_TRUE(rig);
  auto* follow = rig->GetComponent<SmoothFollow2>();
  ASSERT_TRUE(follow);
  // The reference names an object, and the field receives that object's Transform. In the camera
  // test the same form of reference yields a VirtualCamera.
  EXPECT_EQ(follow->target.Get(), rig->GetTransform().Find("Goal"));
  EXPECT_FLOAT_EQ(follow->posDamping, 2.5f);
  EXPECT_TRUE(follow->lookAtTarget);
  EXPECT_TRUE(follow->cancelFollow);
  EXPECT_FALSE(follow->moveAndLook);
  auto* shake = At(rig, "Main Camera").GetComponent<CameraShake>();
  ASSERT_TRUE(shake);
  // The file gives the rig no shaker, so it has to pick up the CameraShake on its child by itself.
  EXPECT_EQ(follow->shaker.Get(), shake);
  EXPECT_EQ(shake->posInfluence, Vector3(0.5f, 0, 0));
  EXPECT_EQ(shake->anglesInfluence, Vector3(0, 0, 3));
  EXPECT_FLOAT_EQ(shake->cycleTime, 0.1f);
  EXPECT_EQ(shake->cycleCount, 2);
  EXPECT_TRUE(shake->fixShake);
  EXPECT_TRUE(shake->unscaleTime);
  EXPECT_FALSE(shake->bothDir);
}

TEST_F(GameComponentFilesTest, TheGuidesReadTheirSlideLengthsAndFindTheirHands) {
  // A guide object with its component and an image "Hand" (and "Bg" for the click guide).
  auto guide = [](const char* name, const char* component, bool ring) {
    // The piece starts with a comma and ends with the closing brace, so it completes an object
    // opened with only its name: {"name": "Hand" plus this piece is one whole child.
    std::string image = R"(, "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]})";
    std::string children = R"({"name": "Hand")" + image + (ring ? R"(, {"name": "Bg")" + image : "");
    // The component text goes in as it stands, so each caller can add its own fields, such as the
    // slide's -50 and 70.
    return std::string(R"({"name": ")") + name + R"(", "transform": {"type": "RectTransform"}, "components": [)" +
           component + R"(], "children": [)" + children + "]}";
  };
  SceneObject* guides = Build(
      "UI/Guides",
      R"({"transform": {"type": "RectTransform"}, "children": [)" +
          guide("Click", R"({"type": "OperationClickGuide"})", true) + ", " +
          guide("Slide", R"({"type": "OperationSlideGuide", "startXPos": -50, "endXPos": 70})", false) + ", " +
          guide("SlideUp", R"({"type": "OperationSlideUpGuide", "startYPos": 30, "endYPos": -20})", false) + "]}");
  ASSERT_TRUE(guides);
  EXPECT_TRUE(At(guides, "Click").GetComponent<OperationClickGuide>());
  // The ring is already at 0.6 although no frame has run, so the guide sets its first pose while
  // it is being built.
  EXPECT_FLOAT_EQ(At(guides, "Click/Bg").GetTransform().LocalScale().x, 0.6f) << "the ring starts small";
  auto* slide = At(guides, "Slide").GetComponent<OperationSlideGuide>();
  ASSERT_TRUE(slide);
  EXPECT_FLOAT_EQ(slide->startXPos, -50);
  EXPECT_FLOAT_EQ(slide->endXPos, 70);
  // The cast holds because the template declares this transform as a RectTransform.
  // AnchoredPosition is not reachable through the plain Transform reference that At leads to.
  auto& slideHand = static_cast<RectTransform&>(At(guides, "Slide/Hand").GetTransform());
  EXPECT_FLOAT_EQ(slideHand.AnchoredPosition().x, -50) << "the hand waits at the start";
  auto* up = At(guides, "SlideUp").GetComponent<OperationSlideUpGuide>();
  ASSERT_TRUE(up);
  EXPECT_FLOAT_EQ(up->startYPos, 30);
  EXPECT_FLOAT_EQ(up->endYPos, -20);
  // The slide-up guide moves its hand along y, so its start of 30 shows there, while the slide
  // guide's -50 shows in x.
  EXPECT_FLOAT_EQ(static_cast<RectTransform&>(At(guides, "SlideUp/Hand").GetTransform()).AnchoredPosition().y, 30);
}

}  // namespace
