// Animation files through the resource store: a controller whose states name clip files or hold
// their clips inline, played on a model; damaged files log where they are wrong and give nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/core/SceneObject.h"
#include "tests/support/World.h"

namespace {

using platform::AnimationClip;
using platform::AnimatorController;
using platform::ResourceStore;

// Each test writes JSON files into a temporary Anim folder, points the current resource store at
// its parent and loads them by path without extension. Good files are then played by an Animator
// on scene objects while the world steps frames; damaged ones must give no controller and leave a
// log line naming the file and the place of the fault. SetUp has to run before the first load,
// since it makes the folder and sets the root.
class AnimationFiles : public testing::Test {
 protected:
  testsupport::World world;
  std::string folder = testsupport::MakeTempFolder("doorrace-anim-");

  void SetUp() override {
    // An output stream does not create directories, so Anim must exist before Put writes into it.
    std::filesystem::create_directories(folder + "/Anim");
    ResourceStore::Current().SetRoot(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before a following Load reads it.
  void Put(const std::string& file, const std::string& text) { std::ofstream(folder + "/Anim/" + file) << text; }
};

TEST_F(AnimationFiles, ControllerWithClipFilesAndInlineClipsPlaysOnAModel) {
  // The default state stands second in the list, so this also shows that the default is found by
  // its name and is not simply the first state.
  Put("Door.controller.json", R"({
    "defaultState": "closed",
    "states": [
      {"name": "open", "clip": "Anim/DoorOpen", "speed": 2},
      {"name": "closed", "clip": {"tracks": [
        {"path": "Leaf", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}]}]}}
    ]})");
  Put("DoorOpen.anim.json", R"({
    "length": 1, "loop": false,
    "tracks": [
      {"path": "Leaf", "property": "rotation",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]},
      {"path": "Leaf", "property": "scale",
       "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [1, 2, 1]}]}
    ]})");

  auto controller = ResourceStore::Current().Load<AnimatorController>("Anim/Door");
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->States().size(), 2u);
  EXPECT_EQ(controller->States()[controller->DefaultState()].name, "closed");
  auto clip = ResourceStore::Current().Load<AnimationClip>("Anim/DoorOpen");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "DoorOpen");
  EXPECT_FLOAT_EQ(clip->Length(), 1.0f);

  platform::SceneObject* door = platform::SceneObject::Create("Door");
  platform::Transform& leaf = platform::SceneObject::Create("Leaf", &door->GetTransform())->GetTransform();
  auto* animator = door->AddComponent<platform::Animator>();
  animator->SetController(controller);
  EXPECT_EQ(animator->CurrentStateName(), "closed");
  animator->CrossFade("open", 0);
  world.StepSeconds(0.25f);  // the state runs at double speed: half-way
  // 0.25 s at state speed 2 is 0.5 s of a one-second clip: the yaw is half of 90 and the y scale
  // is half-way from 1 to 2.
  EXPECT_NEAR(leaf.LocalEulerAngles().y, 45, 0.1);
  EXPECT_NEAR(leaf.LocalScale().y, 1.5f, 1e-3);
  // 0.75 s in all, or 1.5 s of clip time, runs past the length of 1; the clip does not loop, so
  // the leaf stays at the last key.
  world.StepSeconds(0.5f);
  EXPECT_NEAR(leaf.LocalEulerAngles().y, 90, 0.1);
}

TEST_F(AnimationFiles, AStateWhoseClipFileIsMissingIsLoggedAndPlaysNothing) {
  Put("Role.controller.json", R"({"states": [{"name": "idle", "clip": "Anim/Nowhere"}]})");
  auto controller = ResourceStore::Current().Load<AnimatorController>("Anim/Role");
  // A missing clip file does not cost the controller: it still loads and its state can be entered,
  // only without anything to play.
  ASSERT_TRUE(controller);
  auto* animator = platform::SceneObject::Create("Role")->AddComponent<platform::Animator>();
  animator->SetController(controller);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "Anim/Nowhere"));
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  world.Step(5);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
}

// One damaged controller: `what` labels a failed check, and `text` is written to the file as it
// stands.
struct DamagedCase {
  const char* what;
  const char* text;
  const char* says;  // part of the logged line
};

TEST_F(AnimationFiles, DamagedControllersLogWhereTheyAreWrong) {
  // The expected places count from zero and point at the entry that breaks the rule: of two equal
  // names the second is reported, and for times 1 then 0.5 it is keys[1].
  const DamagedCase cases[] = {
      {"not JSON", "{ states: ", "damaged"},
      {"no states", R"({"states": []})", "states"},
      {"state without a name", R"({"states": [{"clip": "Anim/X"}]})", "states[0].name"},
      {"two states of one name", R"({"states": [{"name": "a"}, {"name": "a"}]})", "states[1].name"},
      {"default names no state", R"({"defaultState": "b", "states": [{"name": "a"}]})", "defaultState"},
      {"unknown property",
       R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "colour", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}}]})",
       "states[0].clip.tracks[0].property"},
      {"key value of two numbers",
       R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}]}}]})",
       "keys[0].value"},
      {"time going back",
       R"({"states": [{"name": "a", "clip": {"tracks": [{"property": "scale", "keys": [{"time": 1, "value": [1, 1, 1]}, {"time": 0.5, "value": [1, 1, 1]}]}]}}]})",
       "keys[1].time"},
  };
  int n = 0;
  for (const DamagedCase& c : cases) {
    // Every case has its own file name, Bad0, Bad1 and so on, so the check for the name can only
    // be met by this case's file.
    std::string name = "Bad" + std::to_string(n++);
    Put(name + ".controller.json", c.text);
    // Without clearing, a message from an earlier case could satisfy the checks below.
    world.Log().Clear();
    EXPECT_FALSE(ResourceStore::Current().Load<AnimatorController>("Anim/" + name)) << c.what;
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, name + ".controller.json")) << c.what;
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, c.says)) << c.what;
  }
}

TEST_F(AnimationFiles, AnAnimatorFromATemplateStartsInItsDefaultState) {
  // The track has no path, so it turns the object that carries the animator instead of a child.
  Put("Spin.controller.json", R"({"states": [{"name": "spin", "clip": {"loop": true, "length": 1, "tracks": [
    {"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 180, 0]}]}]}}]})");
  std::string text = R"({"name": "Fan", "components": [{"type": "Animator",
    "controller": {"asset": "Anim/Spin"}, "speed": 0.5}]})";
  auto fan = platform::Template::Parse(std::vector<uint8_t>(text.begin(), text.end()), "test");
  ASSERT_TRUE(fan);
  platform::SceneObject* object = fan->Instantiate();
  ASSERT_TRUE(object);
  auto* animator = object->GetComponent<platform::Animator>();
  EXPECT_FLOAT_EQ(animator->speed, 0.5f);
  // No frame has been stepped yet: the default state is already entered when Instantiate returns.
  EXPECT_EQ(animator->CurrentStateName(), "spin");
  world.StepSeconds(1);
  // One second at animator speed 0.5 reaches the middle of the clip, half of its 180 degrees.
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, 90, 0.1);
}

}  // namespace
