// Templates: building a tree with its fields read before any creation hook, references inside
// the tree and to assets, independent instances, and errors that say where they are.
#include <gtest/gtest.h>

#include "platform/assets/Template.h"
#include "tests/platform/assets/AssetsFixture.h"

namespace assetstest {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Template;
using platform::Vector3;

// Checks that a template file becomes a live tree, and that a bad one is reported without leaving
// objects behind. Most tests share the panel below, which the fixture writes to disk with the
// asset it names; they load it, instantiate it, and follow transform paths and probe fields to see
// what was read. `Probe::created` collects one entry per created probe, its label and then its
// partner's, which shows both the order of the hooks and whether references were already set.
// Problems are looked up in the world's log.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "tag": "Door",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [
    {"type": "Probe", "label": "root", "count": 3, "speed": 1.5, "offset": [0, 1, 0], "tint": "#FF000080",
     "partner": {"ref": "Body/Icon"}, "target": {"ref": "Body"}, "data": {"asset": "Data/Blob"}, "steps": [1, 2, 3]}
  ],
  "children": [
    {"name": "Body", "children": [
      {"name": "Icon", "components": [{"type": "Probe", "label": "icon", "partner": {"ref": "."}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden"}]}
    ]}
  ]
})";

class TemplateTest : public AssetsTest {
 protected:
  // Both files must exist before `Panel` is called: the panel's "data" field names the blob, and a
  // missing asset makes instantiation fail.
  TemplateTest() {
    WriteResource("UI/Panel.json", kPanel);
    WriteResource("Data/Blob.bytes", "blob");
  }
  std::shared_ptr<Template> Panel() { return Store().Load<Template>("UI/Panel"); }
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeWithTransformsTagsAndFields) {
  auto panel = Panel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Name(), "Panel");
  SceneObject* parent = SceneObject::Create("Parent");
  // The parent is moved away from the origin so that local and world positions differ: with a
  // local x of 1 the root's world x is 10 + 1 = 11.
  parent->GetTransform().SetPosition({10, 0, 0});
  SceneObject* root = panel->Instantiate(&parent->GetTransform());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "Panel");
  EXPECT_EQ(root->Tag(), "Door");
  EXPECT_EQ(root->Parent(), parent);
  EXPECT_TRUE(root->ActiveInHierarchy());
  EXPECT_EQ(root->GetTransform().LocalPosition(), Vector3(1, 2, 3));
  // Compared with a tolerance, since an angle read back from a rotation need not be exactly 90.
  EXPECT_NEAR(root->GetTransform().LocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(root->GetTransform().LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(root->GetTransform().Position(), Vector3(11, 2, 3));

  auto* probe = root->GetComponent<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->offset, Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(probe->tint.r, 1);
  // The last two hex digits of "#FF000080" are the alpha: 80 is 128 out of 255, about 0.502.
  EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(probe->steps, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(probe->data);
  EXPECT_EQ(probe->data->Text(), "blob");
  // "target" and "partner" are both written as a "ref" path, and the field's type decides what it
  // gives: the object itself here, the probe on the object for "partner".
  EXPECT_EQ(probe->target.Get(), &root->GetTransform().Find("Body")->GetSceneObject());
  ASSERT_TRUE(probe->partner);
  EXPECT_EQ(probe->partner->label, "icon");
  EXPECT_EQ(probe->partner->partner.Get(), probe) << "\".\" refers to the template's root";

  // A path finds inactive objects too. "Hidden" is part of the tree although its probe has not
  // been created.
  SceneObject& hidden = root->GetTransform().Find("Body/Hidden")->GetSceneObject();
  EXPECT_FALSE(hidden.ActiveSelf());
}

// The root's hook runs before the icon's, so the label "icon" in the first entry cannot have been
// set by the icon's own hook.
TEST_F(TemplateTest, CreationHooksSeeTheFieldsOfTheWholeTree) {
  ASSERT_TRUE(Panel()->Instantiate());
  // Both active probes were created after every field was read: each sees its partner's label.
  // The inactive one has not been created at all.
  EXPECT_EQ(Probe::created, (std::vector<std::string>{"root<-icon", "icon<-root"}));
}

// An inactive root is still built and returned, with just its hooks held back.
TEST_F(TemplateTest, AnInactiveRootStaysInactiveAndIsCreatedWhenActivated) {
  WriteResource("UI/Sleeping.json", R"({"name": "Sleeping", "active": false,
    "components": [{"type": "Probe", "label": "sleeper"}]})");
  SceneObject* root = Store().Load<Template>("UI/Sleeping")->Instantiate();
  ASSERT_TRUE(root);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_TRUE(Probe::created.empty());
  // Activation runs the creation hook within the call, with no frame stepped in between. The entry
  // ends in "none" because this probe has no partner.
  root->SetActive(true);
  EXPECT_EQ(Probe::created, (std::vector<std::string>{"sleeper<-none"}));
}

// An unknown member does not stop the file from loading. The warning comes from the load itself,
// as nothing is instantiated here.
TEST_F(TemplateTest, AMisspeltObjectMemberIsWarnedAbout) {
  WriteResource("UI/Typo.json", R"({"name": "Typo", "childs": [{"name": "Lost"}]})");
  ASSERT_TRUE(Store().Load<Template>("UI/Typo"));
  EXPECT_TRUE(
      GetWorld().Log().Contains(LogLevel::Warning, "UI/Typo.json: object 'Typo' has an unknown member 'childs'"));
  // Exactly one warning: neither the valid "name" nor the object inside the misspelt list adds
  // another.
  EXPECT_EQ(GetWorld().Log().Count(LogLevel::Warning), 1u);
}

TEST_F(TemplateTest, TwoInstancesAreIndependent) {
  auto panel = Panel();
  SceneObject* a = panel->Instantiate();
  SceneObject* b = panel->Instantiate();
  ASSERT_TRUE(a && b);
  ASSERT_NE(a, b);
  auto* probeA = a->GetComponent<Probe>();
  auto* probeB = b->GetComponent<Probe>();
  ASSERT_NE(probeA, probeB);
  // The target is "Body", a direct child of the root, so its parent shows which instance the
  // reference leads into.
  EXPECT_EQ(probeA->target->GetTransform().Parent(), &a->GetTransform()) << "references stay inside their own instance";
  EXPECT_EQ(probeB->target->GetTransform().Parent(), &b->GetTransform());
  // One change each to a component field, a transform and the name of a nested object. The checks
  // that follow look for the same three in the other instance.
  probeA->count = 99;
  a->GetTransform().SetLocalPosition({5, 5, 5});
  a->GetTransform().Find("Body/Icon")->GetSceneObject().SetName("Renamed");
  EXPECT_EQ(probeB->count, 3);
  EXPECT_EQ(b->GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_TRUE(b->GetTransform().Find("Body/Icon"));
  a->Destroy();
  // A frame is run after the destruction so that its effects are complete before the surviving
  // instance is checked.
  GetWorld().Step();
  EXPECT_TRUE(b->GetComponent<Probe>()->partner);
  // A third instance is built after the first is gone, and it still receives the very same asset
  // that the second one holds.
  EXPECT_EQ(probeB->data, panel->Instantiate()->GetComponent<Probe>()->data) << "assets are shared, objects are not";
}

// Each row is a file that reads well but cannot be built. Its expected texts are searched for
// separately, so the wording between them is free to change. List positions count from zero: in
// [1, "x"] the bad item is reported as "steps[1]".
TEST_F(TemplateTest, BuildErrorsNameTheFileTheObjectAndTheFieldAndLeaveNothingBehind) {
  struct Case {
    // Serves as the file's name under "Bad/" and as the label in failure messages, so it must be
    // unique among the rows.
    const char* name;
    const char* content;
    std::vector<std::string> mentions;
  } cases[] = {
      {"UnknownType",
       R"({"name": "Door", "children": [{"name": "Frame", "components": [{"type": "Hinge"}]}]})",
       {"Bad/UnknownType.json", "object 'Door/Frame'", "unknown component type 'Hinge'"}},
      {"WrongFieldType",
       R"({"name": "Door", "components": [{"type": "Probe", "count": "three"}]})",
       {"Bad/WrongFieldType.json", "object 'Door'", "component 'Probe'", "field 'count'", "whole number"}},
      {"WrongListItem",
       R"({"name": "Door", "components": [{"type": "Probe", "steps": [1, "x"]}]})",
       {"field 'steps[1]'", "whole number"}},
      {"MissingRef",
       R"({"name": "Door", "components": [{"type": "Probe", "target": {"ref": "Nowhere"}}]})",
       {"field 'target'", "no object at 'Nowhere'"}},
      {"RefWithoutComponent",
       R"({"name": "Door", "components": [{"type": "Probe", "partner": {"ref": "Leaf"}}],
         "children": [{"name": "Leaf"}]})",
       {"field 'partner'", "has no component"}},
      {"MissingAsset",
       R"({"name": "Door", "components": [{"type": "Probe", "data": {"asset": "Data/None"}}]})",
       {"field 'data'", "Data/None"}},
      {"BadTransform",
       R"({"name": "Door", "transform": {"position": [1, 2]}})",
       {"component 'Transform'", "field 'position'", "[x, y, z]"}},
      {"UnknownTransformKind",
       R"({"name": "Door", "transform": {"type": "Curved"}})",
       {"object 'Door'", "unknown transform type 'Curved'"}},
  };
  for (auto& c : cases) {
    // Several rows expect the same text, such as "whole number", so a message left from an earlier
    // row could otherwise satisfy a later one.
    GetWorld().Log().Clear();
    WriteResource(std::string("Bad/") + c.name + ".json", c.content);
    auto tmpl = Store().Load<Template>(std::string("Bad/") + c.name);
    // Types, references and assets are not checked while loading; these faults come up at
    // instantiation.
    ASSERT_TRUE(tmpl) << c.name << ": the file itself reads";
    EXPECT_EQ(tmpl->Instantiate(), nullptr) << c.name;
    for (const std::string& text : c.mentions)
      EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, text)) << c.name << " should mention " << text;
    // No frame is stepped before this count, so the failed tree has to be out of the scene by the
    // time `Instantiate` returns.
    EXPECT_EQ(GetWorld().Scenes().ActiveScene().RootCount(), 0u) << c.name << ": the half-built tree is gone";
  }
  // Checked once after the loop because the record accumulates: a hook run in any of the rows
  // would still be listed here.
  EXPECT_TRUE(Probe::created.empty()) << "no hook ran on a tree that failed";
}

}  // namespace
}  // namespace assetstest
