// Templates placing templates: the placed root renamed, moved, switched on or off as the placing
// node says; references reaching into placed trees; scene files placing templates; a missing
// placed template or a cycle of templates failing the build with a message that names it; and
// components written switched off.
#include <gtest/gtest.h>

#include "platform/assets/Template.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/assets/AssetsFixture.h"

namespace assetstest {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Template;
using platform::Vector2;
using platform::Vector3;

// Checks how a template behaves when another template or a scene places it by path. Tests write
// small JSON files, build them through the resource store or the scene loader, then look at the
// resulting tree, at the log, and at `Probe::created`, the shared record in which each created
// probe notes its own label and its partner's. The fixture supplies two parts to place. Files have
// to be written before the load that reads them, and a null result from `Build` is paired with a
// log check that tells which failure happened.
class TemplateNestingTest : public AssetsTest {
 protected:
  // The two parts differ in where their defaults come from. The wheel gives no name, so its root
  // is called after its file, while the spare's name differs from its file's and it is switched
  // off. A test can therefore tell a value taken from the part from one given by the placing node.
  TemplateNestingTest() {
    WriteResource("Parts/Wheel.json", R"({
      "transform": {"position": [0, 0, 5], "scale": [2, 2, 2]},
      "components": [{"type": "Probe", "label": "wheel", "partner": {"ref": "Hub"}}],
      "children": [{"name": "Hub", "components": [{"type": "Probe", "label": "hub"}]}]})");
    WriteResource("Parts/Spare.json", R"({"name": "SpareWheel", "active": false})");
  }
  // Null stands for both a file that failed to load and a tree that failed to build.
  SceneObject* Build(const std::string& path) {
    auto t = Store().Load<Template>(path);
    return t ? t->Instantiate() : nullptr;
  }
  // The path is relative to `root`, which must not be null, so tests assert the build result
  // before calling this. A path that leads nowhere gives null.
  static SceneObject* At(SceneObject* root, const char* path) {
    auto* t = root->GetTransform().Find(path);
    return t ? &t->GetSceneObject() : nullptr;
  }
};

// The four placements each override a different set of fields: name and position, name with flag
// and tag, nothing on the wheel, and nothing on the spare.
TEST_F(TemplateNestingTest, APlacedTemplateTakesTheNameActiveFlagAndTransformTheNodeGives) {
  WriteResource("Cars/Car.json", R"({
    "components": [{"type": "Probe", "label": "car", "partner": {"ref": "Left/Hub"}}],
    "children": [
      {"template": "Parts/Wheel", "name": "Left", "transform": {"position": [-1, 0, 0]}},
      {"template": "Parts/Wheel", "name": "Right", "active": false, "tag": "Spare"},
      {"template": "Parts/Wheel"},
      {"template": "Parts/Spare"}
    ]})");
  SceneObject* car = Build("Cars/Car");
  ASSERT_TRUE(car);
  SceneObject* left = At(car, "Left");
  SceneObject* right = At(car, "Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->GetTransform().LocalPosition(), Vector3(-1, 0, 0)) << "the node's position replaces the file's";
  EXPECT_EQ(left->GetTransform().LocalScale(), Vector3(2, 2, 2)) << "what the node leaves out stays as the file says";
  // This node has no transform at all, so the position is the wheel file's own.
  EXPECT_EQ(right->GetTransform().LocalPosition(), Vector3(0, 0, 5));
  EXPECT_TRUE(left->ActiveInHierarchy());
  EXPECT_FALSE(right->ActiveSelf());
  EXPECT_EQ(right->Tag(), "Spare");
  EXPECT_TRUE(At(car, "Wheel")) << "without a name the placed root keeps its own";
  ASSERT_TRUE(At(car, "SpareWheel"));
  EXPECT_FALSE(At(car, "SpareWheel")->ActiveSelf()) << "without a flag it keeps the file's";

  // References resolve inside each placed tree, and the outer tree reaches into placed ones.
  auto* wheel = left->GetComponent<Probe>();
  ASSERT_TRUE(wheel && wheel->partner);
  // The wheel file says just "Hub", yet two other active or inactive wheels in the car have a hub
  // of that name too. The path has to start at the placed root, not at the car.
  EXPECT_EQ(&wheel->partner->GetSceneObject(), At(left, "Hub"));
  // The car's path goes through "Left", the name given by the placing node, so renaming has to
  // happen before references are looked up.
  EXPECT_EQ(car->GetComponent<Probe>()->partner.Get(), At(left, "Hub")->GetComponent<Probe>());
  // Creation hooks run after the whole tree, placed parts included, has its fields; the switched
  // off wheel has not been created.
  EXPECT_EQ(Probe::created,
            (std::vector<std::string>{"car<-hub", "wheel<-hub", "hub<-none", "wheel<-hub", "hub<-none"}));
}

// "Row1/First" is reached through three files: the list places a row, and the row places an icon.
TEST_F(TemplateNestingTest, TemplatesNestSeveralLevelsAndRectanglesTakeTheirOwnFields) {
  WriteResource("UI/Icon.json", R"({"transform": {"type": "RectTransform", "sizeDelta": [80, 40],
                                    "anchoredPosition": [1, 1]}})");
  WriteResource("UI/Row.json", R"({"children": [{"template": "UI/Icon", "name": "First"}]})");
  WriteResource("UI/List.json", R"({"children": [
      {"template": "UI/Row", "name": "Row1"},
      {"template": "UI/Icon", "name": "Big", "transform": {"anchoredPosition": [10, 20]}}]})");
  SceneObject* list = Build("UI/List");
  ASSERT_TRUE(list);
  ASSERT_TRUE(At(list, "Row1/First"));
  // The placing node gives no transform type, so a build that fell back to a plain transform would
  // make this cast null.
  auto* big = dynamic_cast<platform::RectTransform*>(&At(list, "Big")->GetTransform());
  ASSERT_TRUE(big) << "the placed root keeps its transform kind";
  // The node's (10, 20) replaces the icon's (1, 1), while the size it leaves out remains (80, 40).
  EXPECT_EQ(big->AnchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(big->SizeDelta(), Vector2(80, 40));
}

// "Flow" stands before "Car" in the file but refers into it, so references can be resolved only
// once all the roots exist. In a scene the path begins with a root's name, "Car/Hub", whereas
// inside the wheel template it is just "Hub".
TEST_F(TemplateNestingTest, ASceneFilePlacesTemplatesAmongItsRoots) {
  Write("Scenes/Start.json", R"({"objects": [
    {"name": "Flow", "components": [{"type": "Probe", "label": "flow", "partner": {"ref": "Car/Hub"}}]},
    {"template": "Parts/Wheel", "name": "Car", "transform": {"position": [3, 0, 0]}}]})");
  auto op = GetWorld().Scenes().LoadSceneAsync("Start");
  // The load finishes over later frames, so the world has to be stepped before its result can be
  // read.
  ASSERT_TRUE(StepUntilAnswered([&] { return op->IsDone(); }));
  ASSERT_FALSE(op->Failed());
  SceneObject* car = GetWorld().Scenes().Find("Car");
  ASSERT_TRUE(car);
  // A root has no parent to add to its position, so the world position equals the node's (3, 0,
  // 0), with the wheel's z of 5 replaced.
  EXPECT_EQ(car->GetTransform().Position(), Vector3(3, 0, 0));
  EXPECT_EQ(GetWorld().Scenes().Find("Flow")->GetComponent<Probe>()->partner.Get(),
            GetWorld().Scenes().Find("Car/Hub")->GetComponent<Probe>());
}

// "Ok" comes first and can be built, so the failure at "Motor" may leave a partly built tree to
// clear away. The logged path uses the root's file name and the node's own name, "Broken/Motor",
// not the name of the template it wanted.
TEST_F(TemplateNestingTest, AMissingPlacedTemplateIsNamedAndNothingIsLeftBehind) {
  WriteResource("Cars/Broken.json", R"({"children": [{"template": "Parts/Wheel", "name": "Ok"},
                                                     {"template": "Parts/Engine", "name": "Motor"}]})");
  size_t roots = GetWorld().Scenes().ActiveScene().RootCount();
  EXPECT_FALSE(Build("Cars/Broken"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error,
                                        "object 'Broken/Motor': the placed template 'Parts/Engine' is missing"));
  // Running a frame gives any leftover of the failed build the chance to show itself, as an extra
  // root or as a late creation hook.
  GetWorld().Step();
  EXPECT_EQ(GetWorld().Scenes().ActiveScene().RootCount(), roots);
  EXPECT_TRUE(Probe::created.empty()) << "no part of a failed build starts";
}

// The chain starts at the template that was asked for and ends where it is met again, so both ends
// read "Loop/A". The second case is the shortest cycle, one template placing itself.
TEST_F(TemplateNestingTest, ACycleOfTemplatesIsRefusedWithItsChain) {
  WriteResource("Loop/A.json", R"({"children": [{"template": "Loop/B"}]})");
  WriteResource("Loop/B.json", R"({"children": [{"template": "Loop/C"}]})");
  WriteResource("Loop/C.json", R"({"children": [{"template": "Loop/A"}]})");
  WriteResource("Loop/Self.json", R"({"children": [{"template": "Loop/Self"}]})");
  EXPECT_FALSE(Build("Loop/A"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "places itself: Loop/A -> Loop/B -> Loop/C -> Loop/A"));
  EXPECT_FALSE(Build("Loop/Self"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "places itself: Loop/Self -> Loop/Self"));
}

TEST_F(TemplateNestingTest, APlacingNodeThatAlsoHoldsComponentsOrChildrenIsADamagedFile) {
  WriteResource("Cars/Odd.json", R"({"children": [{"template": "Parts/Wheel", "children": []}]})");
  // Loading alone must fail here, without any instantiation. The children list is empty, so it is
  // the member's presence that is refused, not what it holds.
  EXPECT_FALSE(Store().Load<Template>("Cars/Odd"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "takes only 'name', 'tag', 'active' and 'transform'"));
}

// Switched off in the file: built and created with its object, but never enabled until switched on.
struct Counter : platform::Component {
  // Counts rather than flags, so that a hook run twice would show as 2.
  int created = 0, enabled = 0;
  void OnCreate() override { ++created; }
  void OnEnable() override { ++enabled; }
};

TEST_F(TemplateNestingTest, AComponentWrittenDisabledIsCreatedButNotEnabled) {
  // Files name components by this string, so the type must be registered before a tree that uses
  // it is built.
  platform::ComponentRegistry::Register<Counter>("Counter");
  WriteResource("Parts/Lamp.json", R"({"components": [{"type": "Counter", "enabled": false}, {"type": "Counter"}]})");
  SceneObject* lamp = Build("Parts/Lamp");
  ASSERT_TRUE(lamp);
  // The components come back in file order: index 0 is the one written switched off, index 1 the
  // one that leaves the flag out and so starts enabled.
  auto counters = lamp->GetComponents<Counter>();
  ASSERT_EQ(counters.size(), 2u);
  EXPECT_FALSE(counters[0]->Enabled());
  EXPECT_EQ(counters[0]->created, 1);
  EXPECT_EQ(counters[0]->enabled, 0);
  EXPECT_EQ(counters[1]->enabled, 1);
  // Enabling takes effect within the call, as no frame is stepped before the count is read.
  counters[0]->SetEnabled(true);
  EXPECT_EQ(counters[0]->enabled, 1);

  // A string is not converted to a flag: "no" fails the build instead of reading as false.
  WriteResource("Parts/BadLamp.json", R"({"components": [{"type": "Counter", "enabled": "no"}]})");
  EXPECT_FALSE(Build("Parts/BadLamp"));
  EXPECT_TRUE(
      GetWorld().Log().Contains(LogLevel::Error, "component 'Counter', field 'enabled': expected true or false"));
}

}  // namespace
}  // namespace assetstest
