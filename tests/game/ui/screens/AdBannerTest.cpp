// The simulated network's banner over the level panel: a strip at the bottom where the banner
// rectangle puts it (raised on a notched screen), never over the weapon choice or an operation.
#include <gtest/gtest.h>

#include "framework/sdk/AdSDKManager.h"
#include "framework/sdk/InEditorADSDK.h"
#include "game/ui/LevelOperationView.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/LevelWeaponView.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/ui/screens/ScreenWorld.h"

using namespace platform;

namespace {

// Opens the level panel twice, first with no device given and then with a notched one, and
// compares heights in world space. Span turns a scene path into its lowest and highest world y,
// and each check asks that a view's lowest edge lies above the banner's top. The banner is shown
// first and stays up while the weapon choice and then five operations slide in, and it has to be
// gone before the next device's turn.
const std::string kBanner = "UIRoot/Canvas/Top/AdBanner";
const std::string kLevel = "UIRoot/Canvas/Normal/LevelPanel/";

// The lowest and highest world y of a rectangle.
std::pair<float, float> Span(const std::string& path) {
  // The result is used straight away, so the path must name an object that exists at that moment
  // and has a RectTransform.
  auto* rect = dynamic_cast<RectTransform*>(&Engine::Current().Scenes().Find(path)->GetTransform());
  auto corners = rect->GetWorldCorners();
  float low = corners[0].y, high = corners[0].y;
  for (const Vector3& c : corners) low = std::min(low, c.y), high = std::max(high, c.y);
  return {low, high};
}

TEST(AdBanner, TheStripSitsBelowTheWeaponChoiceAndEveryOperation) {
  DeviceInfo notched;  // a phone with a notch: the banner is raised
  notched.screenWidth = 1125;
  notched.screenHeight = 2436;
  notched.safeArea = {0, 102, 1125, 2202};
  for (const DeviceInfo* device : std::initializer_list<const DeviceInfo*>{nullptr, &notched}) {
    screentest::ScreenWorld world(device);
    auto* panel = world.Open<LevelPanel>(EUIName::Level);
    ASSERT_TRUE(panel);
    qlFW::SDK::AdSDKManager::Instance().Init();
    qlFW::SDK::AdSDKManager::Instance().ShowBanner();
    // The strip is not expected in the scene as soon as ShowBanner returns, so frames run until it
    // can be found.
    ASSERT_TRUE(world.StepUntilAnswered([&] { return world.Scenes().Find(kBanner) != nullptr; }));
    world.Step();
    const float bannerTop = Span(kBanner).second;
    EXPECT_GT(bannerTop - Span(kBanner).first, 0) << "the strip has a height";
    panel->WeaponView()->SlideShow();
    // The small extra time puts the measurement after the end of the slide, at the view's resting
    // place.
    world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
    EXPECT_GT(Span(kLevel + "LevelWeaponView").first, bannerTop);
    const std::pair<EDoorType, const char*> operations[] = {{EDoorType::Glass_Door, "Speed"},
                                                            {EDoorType::Brick_Wall, "Strength"},
                                                            {EDoorType::Wood_Door, "Aligning"},
                                                            {EDoorType::Security_Door, "Lock"},
                                                            {EDoorType::Password_Door, "Password2"}};
    for (auto [door, name] : operations) {
      panel->OperationView()->ShowOperation(door);
      world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
      EXPECT_GT(Span(kLevel + "LevelOperation/" + name).first, bannerTop) << name;
      // Each operation slides out again before the next one is shown, so one at a time is
      // measured.
      panel->OperationView()->HideOperation();
      world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
    }
    qlFW::SDK::AdSDKManager::Instance().HideBanner();
    world.Step(2);
    EXPECT_EQ(world.Scenes().Find(kBanner), nullptr);
  }
}

}  // namespace
