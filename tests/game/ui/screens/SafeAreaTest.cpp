// Every panel on a notched phone keeps what the player reads and touches inside the screen's safe
// area, while its backdrop still covers the whole screen.
#include <gtest/gtest.h>

#include "game/ui/GMPanel.h"
#include "game/ui/LevelOperationView.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/StartPanel.h"
#include "game/ui/WinPanel.h"
#include "platform/ui/CanvasSpace.h"
#include "tests/game/ui/screens/ScreenWorld.h"

using namespace platform;

namespace {

// A phone of 1125 x 2436 pixels with a 132-pixel notch band at the top and a 102-pixel home bar.
DeviceInfo NotchedPhone() {
  DeviceInfo phone;
  phone.screenWidth = 1125;
  phone.screenHeight = 2436;
  phone.safeArea = Rect{0, 102, 1125, 2436 - 132 - 102};
  return phone;
}

struct PanelCase {
  EUIName name;
  std::vector<std::string> inside;  // children that must lie inside the safe area
  std::string backdrop;             // a child that covers the whole screen, or ""
};

// The rectangle's corners on the screen, in pixels.
Rect OnScreen(const RectTransform& rect) {
  Rect r = rect.GetRect();
  Vector2 a = CanvasSpace::LocalToScreenPoint(rect, r.Min());
  Vector2 b = CanvasSpace::LocalToScreenPoint(rect, r.Max());
  return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

template <class T>
qlFW::PanelBase* OpenAs(screentest::ScreenWorld& world, EUIName name) {
  return world.Open<T>(name);
}

TEST(SafeArea, EveryPanelKeepsItsContentInsideTheSafeAreaOfANotchedPhone) {
  const PanelCase cases[] = {
      {EUIName::Load, {"Title", "Slider", "Text"}, "Bg"},
      {EUIName::Start, {"Logo", "Diamond/Bg", "Settings/SettingBtn", "PlayBtn"}, ""},
      {EUIName::Level,
       {"Exit/ReturnBtn", "Level", "progress", "Diamond/Bg", "LevelWeaponView", "LevelOperation/Speed"},
       ""},
      {EUIName::Win, {"Title", "Diamond/Bg", "NextBtn"}, "Bg"},
      {EUIName::Lose, {"Title", "Diamond/Bg", "NextBtn"}, "Bg"},
      {EUIName::GM, {"Board", "CloseBtn"}, "Dim"},
  };
  const DeviceInfo phone = NotchedPhone();
  for (const PanelCase& c : cases) {
    screentest::ScreenWorld world(&phone);
    world.AtDoorOfType(EDoorType::Glass_Door);
    qlFW::PanelBase* panel = nullptr;
    switch (c.name) {
      case EUIName::Load: panel = OpenAs<LoadPanel>(world, c.name); break;
      case EUIName::Start: panel = OpenAs<StartPanel>(world, c.name); break;
      case EUIName::Level: panel = OpenAs<LevelPanel>(world, c.name); break;
      case EUIName::Win: panel = OpenAs<WinPanel>(world, c.name); break;
      case EUIName::Lose: panel = OpenAs<LosePanel>(world, c.name); break;
      default: panel = OpenAs<GMPanel>(world, c.name); break;
    }
    ASSERT_TRUE(panel);
    if (auto* level = dynamic_cast<LevelPanel*>(panel)) level->OperationView()->ShowOperation(EDoorType::Glass_Door);
    world.StepSeconds(1.0f);
    const Rect safe = phone.safeArea;
    for (const std::string& child : c.inside) {
      Transform* t = panel->GetTransform().Find(child);
      ASSERT_TRUE(t) << child;
      Rect r = OnScreen(*dynamic_cast<RectTransform*>(t));
      EXPECT_LE(r.YMax(), safe.YMax() + 0.5f) << panel->uiPath() << " " << child << " reaches into the notch";
      EXPECT_GE(r.YMin(), safe.YMin() - 0.5f) << panel->uiPath() << " " << child << " reaches into the home bar";
      EXPECT_GE(r.XMin(), -0.5f) << child;
      EXPECT_LE(r.XMax(), 1125.5f) << child;
    }
    if (!c.backdrop.empty()) {
      Rect r = OnScreen(*dynamic_cast<RectTransform*>(panel->GetTransform().Find(c.backdrop)));
      EXPECT_NEAR(r.YMax(), 2436, 0.5f) << panel->uiPath() << " backdrop covers the notch band";
      EXPECT_NEAR(r.YMin(), 0, 0.5f);
    }
  }
}

}  // namespace
