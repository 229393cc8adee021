// View lookups and their errors, and the safe-area fit.
#include <gtest/gtest.h>

#include "framework/ui/UIRectNotchFit.h"
#include "framework/ui/ViewBase.h"
#include "platform/device/Device.h"
#include "tests/framework/ui/UiRootWorld.h"

using namespace qlFW;
using namespace platform;

namespace {

// Checks a view's child lookups, with the exact text of their exceptions, and the shift of a
// panel's top edge below the unsafe band. LookupView makes the lookups callable from a test and
// counts Init calls. Both tests build the panel straight from its template, without ShowPanel, so
// there is no load to wait for.
class LookupView : public ViewBase {
 public:
  template <class T>
  T* FindPublic(const std::string& n) {
    return Find<T>(n);
  }
  template <class T>
  T* AddPublic(const std::string& n) {
    return AddComponent<T>(n);
  }
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

TEST(ViewBase, LookupErrorsCarryTheirMessages) {
  uitest::UiRootWorld world;
  SceneObject* panel = ResourceStore::Current().Load<Template>(uitest::kTestPanel)->Instantiate();
  auto* view = panel->AddComponent<LookupView>();
  try {
    view->FindPublic<Text>("Exit/ReturnBtn");
    FAIL() << "expected NoComponentException";
  } catch (const NoComponentException& e) {
    // The message is compared letter by letter, so a change to its text has to be made here as
    // well.
    EXPECT_STREQ(e.what(), "Text@Exit/ReturnBtn - Component is not exsit!");
  }
  try {
    view->AddPublic<Text>("Nope");
    FAIL() << "expected NoTransformException";
  } catch (const NoTransformException& e) {
    EXPECT_STREQ(e.what(), "Nope - Transform is not exsit!");
  }
  EXPECT_EQ(view->FindPublic<Text>("Level")->GetText(), "Level 1");
  EXPECT_EQ(NoComponentException().what(), std::string(" - Component is not exsit!"));
  view->InitView();  // a second creation does nothing
  EXPECT_EQ(view->inits, 1);
}

TEST(UIRectNotchFit, MovesTheTopEdgeBelowTheUnsafeBand) {
  // A safe area that ends at 1290 leaves a band of 1334 - 1290 = 44 above it.
  const std::pair<float, float> cases[] = {{1334, 0}, {1290, 44}};  // safe-area top, expected e
  for (auto [top, e] : cases) {
    DeviceInfo info;
    info.safeArea = {0, 0, 750, top};
    uitest::UiRootWorld world;
    Device::Set(info);
    world.Step();
    SceneObject* panel = ResourceStore::Current()
                             .Load<Template>(uitest::kTestPanel)
                             ->Instantiate(world.manager->LayerContainer(EUILayer::Normal));
    auto* fit = panel->AddComponent<UIRectNotchFit>();
    auto* full = dynamic_cast<RectTransform*>(panel->GetTransform().Find("Picture"));
    fit->SetKeepFullRect(full);
    Vector2 fullBefore = full->OffsetMax();
    world.Step(2);
    auto& rect = static_cast<RectTransform&>(panel->GetTransform());
    EXPECT_NEAR(rect.OffsetMax().y, -e, 1e-3) << top;
    EXPECT_NEAR(rect.OffsetMax().x, 0, 1e-3);
    // The panel's top edge drops by e and the kept child's rises by the same e, so with 44 the two
    // cancel and the picture still reaches the top.
    EXPECT_NEAR(full->OffsetMax().y, e, 1e-3);
    EXPECT_NEAR(full->OffsetMax().x, fullBefore.x, 1e-3);
    Device::Reset();
  }
}

}  // namespace
