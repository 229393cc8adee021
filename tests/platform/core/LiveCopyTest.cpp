// Live copies of objects in the scene: the whole subtree with the current values of every
// component, references into the tree pointing at the copies, hooks run for the copy only once
// it is whole, and a component that cannot be copied refusing the copy by its class name.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

using platform::Color;
using platform::Component;
using platform::Image;
using platform::RectTransform;
using platform::Ref;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Copyable, with one reference into its own tree and one outside it.
struct Marker : Component {
  int count = 0;
  // The fixture points inside at the label, a child of the marker's own object, and outside at the
  // panel, the parent of the object being copied. One target is therefore part of the copied
  // subtree and the other is not.
  Ref<SceneObject> inside, outside;
  // Null by default, so the hook writes nothing until a test sets it. The pointer is carried over
  // by the copy, so a copied marker writes into the same vector as its original, and that vector
  // has to outlive the steps that create copies.
  std::vector<std::string>* seen = nullptr;

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
  // Both references go through the map without asking which one lies in the tree. The map changes
  // a reference whose target was copied and leaves one without a counterpart alone, so outside
  // still points at the panel afterwards.
  void OnCopied(const platform::CopyMap& map) override {
    map.Remap(inside);
    map.Remap(outside);
  }
  // The line names the object behind inside, so it shows whether the reference could already be
  // followed when the hook ran.
  void OnCreate() override {
    if (seen) seen->push_back(GetSceneObject().Name() + " sees " + (inside ? inside->Name() : "nothing"));
  }
};
// It overrides no Copy, which is what makes a subtree holding it impossible to copy.
struct Sealed : Component {};
struct SealedChild : Marker {};  // inherits Marker's copy, which would make a Marker of it

// The cast is unchecked, so pass only objects made with CreateWith<RectTransform>. An object made
// with plain Create has no such guarantee.
RectTransform& Rect(SceneObject* o) { return static_cast<RectTransform&>(o->GetTransform()); }

class LiveCopyTest : public ::testing::Test {
 protected:
  // Builds panel, then model under it, then label under the model. Members are constructed before
  // this body runs, so the world already exists when the first object is created.
  LiveCopyTest() {
    panel = SceneObject::CreateWith<RectTransform>("ShowEffect");
    model = SceneObject::CreateWith<RectTransform>("DiamondModel", &panel->GetTransform());
    Rect(model).SetAnchoredPosition({30, 40});
    Rect(model).SetSizeDelta({64, 48});
    model->GetTransform().SetLocalScale({2, 2, 2});
    image = model->AddComponent<Image>();
    image->SetColor(Color(1, 0.5f, 0, 0.25f));
    image->SetEnabled(false);  // the model itself stays invisible
    label = SceneObject::CreateWith<RectTransform>("Count", &model->GetTransform());
    label->AddComponent<platform::Text>()->SetText("x3");
    label->SetActive(false);
    // The marker's seen is still null here, so creating the original leaves no line in any test's
    // list.
    marker = model->AddComponent<Marker>();
    marker->count = 7;
    marker->inside = label;
    marker->outside = panel;
  }
  // The copy goes under the panel, which is also the model's parent, so original and copy become
  // siblings with the same name. The argument is dereferenced at once and must refer to a living
  // object.
  SceneObject* Copy(Ref<SceneObject> original) { return SceneObject::Instantiate(*original, &panel->GetTransform()); }

  // Declared ahead of the object pointers. Those are plain pointers that own nothing, and they are
  // of use only while this world exists.
  testsupport::World world;
  SceneObject* panel;
  SceneObject* model;
  SceneObject* label;
  Image* image;
  Marker* marker;
};

TEST_F(LiveCopyTest, CopiesTheSubtreeWithItsCurrentValues) {
  SceneObject* copy = Copy(model);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, model);
  EXPECT_EQ(copy->Name(), "DiamondModel");
  EXPECT_EQ(copy->Parent(), panel);
  EXPECT_EQ(Rect(copy).AnchoredPosition(), Vector2(30, 40));
  EXPECT_EQ(Rect(copy).SizeDelta(), Vector2(64, 48));
  EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2, 2, 2));

  auto* copiedImage = copy->GetComponent<Image>();
  ASSERT_TRUE(copiedImage);
  EXPECT_NE(copiedImage, image);
  EXPECT_EQ(copiedImage->GetColor(), Color(1, 0.5f, 0, 0.25f));
  EXPECT_FALSE(copiedImage->Enabled()) << "the enabled flag is part of the copy";
  // Comparing addresses matters here: an image that kept the original's rectangle would still have
  // equal sizes and positions, and only the pointer tells them apart.
  EXPECT_EQ(copiedImage->Rectangle(), &Rect(copy)) << "the copy draws in its own rectangle";

  // The label was switched off in the fixture, so Find has to reach an inactive child too. The
  // result is dereferenced directly, so a missing child would crash the test instead of failing
  // it.
  SceneObject* copiedLabel = &copy->GetTransform().Find("Count")->GetSceneObject();
  EXPECT_NE(copiedLabel, label);
  EXPECT_FALSE(copiedLabel->ActiveSelf());
  EXPECT_EQ(copiedLabel->GetComponent<platform::Text>()->GetText(), "x3");

  auto* copiedMarker = copy->GetComponent<Marker>();
  EXPECT_EQ(copiedMarker->count, 7);
  EXPECT_EQ(copiedMarker->inside.Get(), copiedLabel) << "a reference into the tree follows the copy";
  EXPECT_EQ(copiedMarker->outside.Get(), panel) << "a reference outside it stays";

  // The two are independent from here on.
  copiedImage->SetColor(Color::White());
  // Changes go to the copy and the checks read the original, so a colour or position shared
  // between the two would show up as a changed original.
  Rect(copy).SetAnchoredPosition({0, 0});
  EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 0.25f));
  EXPECT_EQ(Rect(model).AnchoredPosition(), Vector2(30, 40));
  model->Destroy();
  // A frame runs after Destroy, so the copy is checked once the engine has had its chance to
  // finish removing the model.
  world.Step();
  EXPECT_TRUE(copy->Alive());
  EXPECT_EQ(copiedImage->GetColor(), Color::White());
}

TEST_F(LiveCopyTest, HooksRunForTheCopyOnceItIsWhole) {
  std::vector<std::string> seen;
  // Set after the fixture has created the original, so the lines counted below come from copies
  // alone.
  marker->seen = &seen;
  SceneObject* copy = Copy(model);
  ASSERT_TRUE(copy);
  // One line means the hook ran once. The name Count alone doesn't prove that the reference was
  // remapped, since the original label has the same name; the pointer comparison that follows
  // settles that.
  EXPECT_EQ(seen, (std::vector<std::string>{"DiamondModel sees Count"}));
  EXPECT_EQ(copy->GetComponent<Marker>()->inside.Get(), &copy->GetTransform().Find("Count")->GetSceneObject());

  model->SetActive(false);
  SceneObject* inactive = Copy(model);
  ASSERT_TRUE(inactive);
  EXPECT_FALSE(inactive->ActiveSelf());
  EXPECT_EQ(seen.size(), 1u) << "an inactive copy is created when it is activated";
  // Activation brings the postponed hook, taking the list from one line to two.
  inactive->SetActive(true);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LiveCopyTest, AComponentThatCannotBeCopiedIsNamedAndNothingIsLeftBehind) {
  // The component sits on the child, not on the object passed to Copy, so the refusal must come
  // from walking the subtree. The message then names both the root of the copy and the object at
  // fault.
  label->AddComponent<Sealed>();
  // Counted before the attempt, so a half-built copy left under the panel would raise the number.
  size_t children = panel->ChildCount();
  EXPECT_FALSE(Copy(model));
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error,
                                   "Cannot copy 'ShowEffect/DiamondModel': its component 'Sealed' on "
                                   "'ShowEffect/DiamondModel/Count' cannot be copied"));
  EXPECT_EQ(panel->ChildCount(), children);

  SceneObject* other = SceneObject::Create("Other");
  // The inherited Copy calls CopyOf with a Marker, so the result would lose the derived type. The
  // copy is expected to be refused under the derived class's name, not to succeed as a Marker.
  other->AddComponent<SealedChild>();
  EXPECT_FALSE(SceneObject::Instantiate(*other));
  EXPECT_TRUE(world.Log().Contains("its component 'SealedChild' on 'Other' cannot be copied"));
}

TEST_F(LiveCopyTest, ARendererWithItsOwnMaterialGivesTheCopyItsOwnTooAndCollidersKeepTheirShape) {
  SceneObject* gem = SceneObject::Create("Gem");
  gem->AddComponent<platform::MeshFilter>();
  auto* renderer = gem->AddComponent<platform::MeshRenderer>();
  auto shared = platform::Material::Create();
  renderer->SetSharedMaterial(shared);
  SceneObject* plain = SceneObject::Instantiate(*gem);
  ASSERT_TRUE(plain);
  // The renderer has only been given a shared material so far, so the copy must hold the very same
  // object and not an equal one.
  EXPECT_EQ(plain->GetComponent<platform::MeshRenderer>()->SharedMaterial(), shared);

  auto* box = gem->AddComponent<platform::BoxCollider>();
  box->isTrigger = true;
  box->size = {2, 3, 4};
  SceneObject* solid = SceneObject::Instantiate(*gem);
  ASSERT_TRUE(solid);
  auto* copiedBox = solid->GetComponent<platform::BoxCollider>();
  EXPECT_TRUE(copiedBox->isTrigger);
  EXPECT_EQ(copiedBox->size, Vector3(2, 3, 4));

  // GetMaterial gives the renderer a material of its own, which SharedMaterial then returns. The
  // next copy must therefore get a different material object with the same colour, unlike the
  // first copy, which shared one.
  renderer->GetMaterial()->SetColor("_Color", Color(0, 1, 0, 1));
  SceneObject* own = SceneObject::Instantiate(*gem);
  auto& ownMaterial = own->GetComponent<platform::MeshRenderer>()->SharedMaterial();
  EXPECT_NE(ownMaterial, renderer->SharedMaterial());
  EXPECT_EQ(ownMaterial->GetColor("_Color"), Color(0, 1, 0, 1));
}

}  // namespace
