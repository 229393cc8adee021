// The panel life cycle through the real frame loop: loading, showing, closing, the cache, the
// exclusive arrangement, and the canvas size.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/device/Device.h"
#include "tests/framework/ui/UiRootWorld.h"
#include "tests/support/UiPointer.h"

using namespace qlFW;
using namespace uitest;

namespace {

// Drives a real UIManager through the frame loop and checks what it holds after each kind of show
// and close. Most tests build a UiRootWorld, show a probe panel, wait for its template to arrive,
// and then read the manager's answers, the scene tree and the step list the probes write to. That
// list is shared by the whole process: a new UiRootWorld empties it, and some tests clear it again
// to leave only the action under test. A first show only starts a load, so the panel can be used
// only after WaitOpen.
TEST(UIManager, ShowingAPanelWhileItLoadsFailsAndItStillOpensOnce) {
  UiRootWorld world;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  EXPECT_TRUE(world.manager->IsExistPanel(kTestPanel));
  // The path counts as existing as soon as the load starts, but the panel is null until it ends;
  // WaitOpen relies on this difference.
  EXPECT_EQ(world.manager->GetExistPanel(kTestPanel), nullptr);
  EXPECT_THROW(world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack),
               std::invalid_argument);
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  // WaitOpen can return before the panel's first frame has run, and the step list compared below
  // needs that frame.
  world.Step(2);
  EXPECT_EQ(CountOf("Init"), 1u);
  PanelBase* panel = world.manager->GetExistPanel(kTestPanel);
  EXPECT_EQ(panel->uiPath(), kTestPanel);
  // Compares addresses, so it must be the very same object. The scene lookup starts with the
  // root's own name, the transform lookup starts below it.
  EXPECT_EQ(
      &panel->GetTransform(),
      world.Scenes().Find("UIRoot/Canvas/Normal/TestPanel")->GetTransform().Root()->Find("Canvas/Normal/TestPanel"));
  // The life cycle of a fresh panel: creation and enable work at attach, the rest on its first frame.
  std::vector<std::string> expected{"Init", "AddMultiLanguage", "RegisterEvent", "OnData", "ViewRefresh"};
  EXPECT_EQ(Steps(), expected);
}

TEST(UIManager, ClosingAClosePanelWithTheCacheRunsItsCloseStepsOnceAndDestroysIt) {
  UiRootWorld world;
  int returned = 0;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack, {}, {},
                                       [&] { ++returned; });
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  // Lets the first frame pass before the list is cleared, or the panel's ViewRefresh could turn up
  // among the close steps.
  world.Step();
  Steps().clear();
  world.manager->ClosePanel(kTestPanel, true, EUIArrange::Stack);
  world.Step();
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"UnregisterEvent", "OnClose"})) << "the destroy hooks add nothing";
  EXPECT_FALSE(world.manager->IsExistPanel(kTestPanel));
  // The cache flag was true, yet a panel with the Close policy is destroyed, not parked.
  EXPECT_FALSE(world.manager->IsCached(kTestPanel));
  EXPECT_EQ(world.Scenes().Find("UIRoot/Canvas/Normal/TestPanel"), nullptr);
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  EXPECT_EQ(CountOf("Init"), 1u) << "a new panel, initialised again";
}

TEST(UIManager, ClosingWithoutTheCacheRunsTheCloseWorkFromTheHooks) {
  UiRootWorld world;
  int returned = 0;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack, {}, {},
                                       [&] { ++returned; });
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  world.Step();
  Steps().clear();
  world.manager->ClosePanel(kTestPanel, false, EUIArrange::Stack);
  // The path is given up inside the call. By the end of the next frame the close steps and the
  // callback must have run once, not twice.
  EXPECT_FALSE(world.manager->IsExistPanel(kTestPanel));
  world.Step();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"UnregisterEvent", "OnClose"}));
  EXPECT_EQ(returned, 1);
}

TEST(UIManager, APanelParkedByCloseAllIsRestoredWithoutASecondInit) {
  UiRootWorld world;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  PanelBase* first = world.manager->GetExistPanel(kTestPanel);
  // Parks even a panel with the Close policy, which ClosePanel with its cache flag set would
  // destroy.
  world.manager->CloseAllPanel(true);
  EXPECT_TRUE(world.manager->IsCached(kTestPanel));
  EXPECT_FALSE(world.manager->IsExistPanel(kTestPanel));
  EXPECT_EQ(first->GetTransform().Parent(), world.manager->UICacheLayer());
  world.Step();
  Steps().clear();
  bool opened = false;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Top, EUIDestroy::Close, EUIArrange::Stack, {},
                                       [&](PanelBase* p) { opened = p == first; });
  // Restored at once: no template load, no second creation.
  EXPECT_EQ(world.manager->GetExistPanel(kTestPanel), first);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(world.manager->IsCached(kTestPanel));
  // Init and AddMultiLanguage belong to creation and are not repeated. No frame has run since the
  // show, so the list holds just what the restore does inside the call.
  EXPECT_EQ(Steps(), (std::vector<std::string>{"RegisterEvent", "OnData"}));
  EXPECT_EQ(first->uiLayer, EUILayer::Top);
  EXPECT_EQ(first->GetTransform().Parent(), world.manager->LayerContainer(EUILayer::Top));
}

TEST(UIManager, APanelWhosePolicyIsNotCloseIsParkedOnceWithItsCloseStepsRunOnce) {
  UiRootWorld world;
  int returned = 0;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::SceneChange, EUIArrange::Stack, {}, {},
                                       [&] { ++returned; });
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  PanelBase* panel = world.manager->GetExistPanel(kTestPanel);
  Steps().clear();
  panel->Close();  // hands itself back with the cache flag
  // No frame is stepped first: the close steps, the callback and the parking all happen inside
  // Close().
  EXPECT_EQ(Steps(), (std::vector<std::string>{"UnregisterEvent", "OnClose"}));
  EXPECT_EQ(returned, 1);
  EXPECT_TRUE(world.manager->IsCached(kTestPanel));
  EXPECT_FALSE(world.manager->IsExistPanel(kTestPanel));
  world.Step(2);
  EXPECT_TRUE(panel->Alive());
  // Shown again from the cache, it closes again with its steps run once more.
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::SceneChange, EUIArrange::Stack);
  EXPECT_EQ(world.manager->GetExistPanel(kTestPanel), panel);
  Steps().clear();
  world.manager->ClosePanel(kTestPanel, true, EUIArrange::Stack);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"UnregisterEvent", "OnClose"}));
  EXPECT_EQ(CountOf("Init"), 0u);
}

// Callbacks that change the manager's maps under its feet used to crash it.
TEST(UIManager, ARestoredPanelWhoseOpenCallbackClearsTheCacheDoesNotBreakTheManager) {
  UiRootWorld world;
  for (const std::string& path : {kTestPanel, kOtherPanel}) {
    world.manager->ShowPanel<ProbePanel>(path, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
    ASSERT_TRUE(world.WaitOpen(path));
  }
  // A Ref reads false once its object is destroyed, so it can be tested after the panel is gone; a
  // raw pointer could not.
  platform::Ref<PanelBase> other = world.manager->GetExistPanel(kOtherPanel);
  world.manager->CloseAllPanel(true);
  // The restore calls the open callback before ShowPanel returns, and ClearCache then destroys
  // both panels, the one being restored included. Back in ShowPanel, the manager must not list
  // that panel any more.
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack, {},
                                       [&](PanelBase*) { world.manager->ClearCache(); });
  EXPECT_FALSE(world.manager->IsCached(kTestPanel));
  EXPECT_FALSE(world.manager->IsCached(kOtherPanel));
  EXPECT_FALSE(world.manager->IsExistPanel(kTestPanel)) << "the callback destroyed the panel it was given";
  world.Step();
  EXPECT_FALSE(other);
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  EXPECT_TRUE(world.WaitOpen(kTestPanel)) << "a new one loads";
}

TEST(UIManager, AParkedPanelWhoseCloseCallbackClosesEverythingDoesNotBreakTheManager) {
  UiRootWorld world;
  world.manager->ShowPanel<ProbePanel>(kOtherPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  ASSERT_TRUE(world.WaitOpen(kOtherPanel));
  // The order matters: ClosePanel begins to park this panel, its close callback destroys both
  // panels, and control then returns to ClosePanel, which must find the panel gone and not cache
  // it.
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::SceneChange, EUIArrange::Stack, {}, {},
                                       [&] { world.manager->CloseAllPanel(false); });
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  platform::Ref<PanelBase> panel = world.manager->GetExistPanel(kTestPanel);
  world.manager->ClosePanel(kTestPanel, true, EUIArrange::Stack);
  EXPECT_FALSE(world.manager->IsExistPanel(kTestPanel));
  EXPECT_FALSE(world.manager->IsExistPanel(kOtherPanel));
  EXPECT_FALSE(world.manager->IsCached(kTestPanel)) << "destroyed by the callback, so not parked";
  world.Step();
  EXPECT_FALSE(panel);
}

TEST(UIManager, AnExclusivePanelHidesTheOthersUntilItCloses) {
  UiRootWorld world;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  PanelBase* stacked = world.manager->GetExistPanel(kTestPanel);
  world.manager->ShowPanel<OtherProbePanel>(kOtherPanel, EUILayer::Up, EUIDestroy::Close, EUIArrange::Exclusive);
  ASSERT_TRUE(world.WaitOpen(kOtherPanel));
  EXPECT_FALSE(stacked->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(world.manager->IsExclusive());
  // The Exclusive argument of the close is what brings the hidden panel back, and it does so
  // inside the call, with no frame stepped.
  world.manager->ClosePanel(kOtherPanel, false, EUIArrange::Exclusive);
  EXPECT_TRUE(stacked->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(world.manager->IsExclusive());
}

TEST(UIManager, AnExclusivePanelAloneSetsNoFlag) {
  UiRootWorld world;
  world.manager->ShowPanel<ProbePanel>(kOtherPanel, EUILayer::Up, EUIDestroy::Close, EUIArrange::Exclusive);
  ASSERT_TRUE(world.WaitOpen(kOtherPanel));
  // The flag says that other panels were hidden, not that an exclusive panel is open; with nothing
  // to hide it stays false.
  EXPECT_FALSE(world.manager->IsExclusive());
  world.manager->ClosePanel(kOtherPanel, false, EUIArrange::Exclusive);
  EXPECT_FALSE(world.manager->IsExclusive());
}

TEST(UIManager, ClosePanelOfAClassClosesTheFirstOpenedOneOnly) {
  UiRootWorld world;
  world.manager->ShowPanel<ProbePanel>(kOtherPanel, EUILayer::Up, EUIDestroy::Close, EUIArrange::Stack);
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  ASSERT_TRUE(world.WaitOpen(kOtherPanel));
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  // Both open panels are plain ProbePanel objects; kOtherPanel is only a path and has nothing to
  // do with the class OtherProbePanel, so this call closes neither.
  world.manager->ClosePanel<OtherProbePanel>(false, EUIArrange::Stack);  // only exact classes match
  EXPECT_TRUE(world.manager->IsExistPanel(kOtherPanel));
  world.manager->ClosePanel<ProbePanel>(false, EUIArrange::Stack);
  EXPECT_FALSE(world.manager->IsExistPanel(kOtherPanel));
  EXPECT_TRUE(world.manager->IsExistPanel(kTestPanel));
}

TEST(UIManager, ATemplateThatCannotBeLoadedLeavesNoLoadingEntry) {
  UiRootWorld world;
  for (const std::string path : {"UI/Test/Missing", "UI/Test/Broken"}) {
    world.manager->ShowPanel<ProbePanel>(path, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
    // The entry is made before the load can fail, so even a path that cannot be loaded exists
    // until the failure removes it.
    EXPECT_TRUE(world.manager->IsExistPanel(path));
    EXPECT_TRUE(world.WaitGone(path)) << path;
    EXPECT_TRUE(
        world.Log().Contains(platform::LogLevel::Error, "the panel template '" + path + "' could not be loaded"));
    // A later show tries again rather than failing as a duplicate.
    EXPECT_NO_THROW(world.manager->ShowPanel<ProbePanel>(path, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack));
    EXPECT_TRUE(world.WaitGone(path)) << path;
  }
  EXPECT_EQ(CountOf("Init"), 0u);
}

TEST(UIManager, ClosingWithAnEmptyPathDoesNothingNotEvenTheReShow) {
  UiRootWorld world;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  world.manager->ShowPanel<ProbePanel>(kOtherPanel, EUILayer::Up, EUIDestroy::Close, EUIArrange::Exclusive);
  ASSERT_TRUE(world.WaitOpen(kOtherPanel));
  // An empty path returns before the re-show, so the stacked panel stays hidden. The absent path
  // below closes nothing either, but its Exclusive argument still triggers the re-show, although
  // the exclusive panel is open.
  world.manager->ClosePanel("", true, EUIArrange::Exclusive);
  EXPECT_TRUE(world.manager->IsExclusive());
  world.manager->ClosePanel("UI/Test/Absent", true, EUIArrange::Exclusive);
  EXPECT_FALSE(world.manager->IsExclusive()) << "an absent path still re-shows";
}

TEST(UIManager, APanelOnTopTakesThePressOverOneOnNormal) {
  UiRootWorld world;
  int topClicks = 0;
  world.manager->ShowPanel<ProbePanel>(kTestPanel, EUILayer::Normal, EUIDestroy::Close, EUIArrange::Stack);
  // The click handler is added by the open callback, because the panel and its button do not exist
  // until the load ends.
  world.manager->ShowPanel<ProbePanel>(
      kOtherPanel, EUILayer::Top, EUIDestroy::Close, EUIArrange::Stack, {},
      [&](PanelBase* p) { p->GetSceneObject().GetComponent<platform::Button>()->OnClick().Add([&] { ++topClicks; }); });
  ASSERT_TRUE(world.WaitOpen(kTestPanel));
  ASSERT_TRUE(world.WaitOpen(kOtherPanel));
  int normalClicks = 0;
  auto* normalButton =
      world.Scenes().Find("UIRoot/Canvas/Normal/TestPanel/Exit/ReturnBtn")->GetComponent<platform::Button>();
  normalButton->OnClick().Add([&] { ++normalClicks; });
  testsupport::UiPointer finger(world);
  // The other panel (400 x 400 at the centre) does not cover the return button (350 below).
  finger.TapOn("UIRoot/Canvas/Top/OtherPanel");
  finger.TapOn("UIRoot/Canvas/Normal/TestPanel/Exit/ReturnBtn");
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(normalClicks, 1);
  // Moved over the button, the top panel takes the press.
  world.manager->GetExistPanel(kOtherPanel)->UIRectTransform()->SetAnchoredPosition({0, -350});
  // Centred at -350, the 400-high panel spans -550 to -150 and covers the button. The tap aims at
  // the return button, but Top lies over Normal, so topClicks rises to 2 and normalClicks stays at
  // 1.
  finger.TapOn("UIRoot/Canvas/Normal/TestPanel/Exit/ReturnBtn");
  EXPECT_EQ(topClicks, 2);
  EXPECT_EQ(normalClicks, 1);
}

struct CanvasCase {
  platform::Vector2 screen;
  platform::CanvasScaler::ScreenMatchMode mode;
  // 0 follows the width and 1 the height; the Expand and Shrink modes do not use it.
  float match;
  platform::Vector2 size;
};

TEST(UIManager, CanvasSizeFollowsTheScaler) {
  // The rows fit a reference of 750 x 1334. For 1536 x 2048 the ratios are 2.048 and about 1.535:
  // Expand divides by the smaller and gives 1000 x 1334, Shrink by the larger and gives 750 x
  // 1000. The results are whole, even numbers: 1920 / 1.44 is 1333.3 and the first row expects
  // 1332.
  const CanvasCase cases[] = {
      {{1080, 1920}, platform::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {750, 1332}},
      {{750, 1334}, platform::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {750, 1334}},
      {{1125, 2436}, platform::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {616, 1334}},
      {{1080, 1920}, platform::CanvasScaler::ScreenMatchMode::Expand, 0, {750, 1334}},
      {{1536, 2048}, platform::CanvasScaler::ScreenMatchMode::Expand, 0, {1000, 1334}},
      {{1536, 2048}, platform::CanvasScaler::ScreenMatchMode::Shrink, 0, {750, 1000}},
  };
  testsupport::World world;
  auto* scaler = platform::SceneObject::Create("Scaler")->AddComponent<platform::CanvasScaler>();
  for (const CanvasCase& c : cases) {
    scaler->SetMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_EQ(UIManager::ComputeCanvasSize(c.screen, scaler), c.size) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(UIManager, TheManagerTakesItsCanvasSizeFromTheScreenAtStartUp) {
  platform::DeviceInfo info;
  info.screenWidth = 1080;
  info.screenHeight = 1920;
  info.safeArea = {0, 0, 1080, 1920};
  testsupport::World world;
  // Set before the manager is added, because its CanvasSize is read right after AddComponent.
  // UiRootWorld adds the manager in its constructor and would leave no room for this, so the root
  // is built by hand.
  platform::Device::Set(info);
  auto root = platform::ResourceStore::Current().Load<platform::Template>("UI/UIRoot")->Instantiate();
  auto* manager = root->AddComponent<UIManager>();
  EXPECT_EQ(manager->CanvasSize(), (platform::Vector2{750, 1334}));
  world.Step();
  EXPECT_EQ(manager->RootCanvsPixelSize(), (platform::Vector2{1080, 1920}));
  EXPECT_NE(manager->UICamera(), nullptr);
  EXPECT_NE(manager->LayerContainer(EUILayer::Top), nullptr);
  EXPECT_EQ(manager->LayerContainer(EUILayer::Overlay), nullptr);
  EXPECT_EQ(&UIManager::Instance(), manager);
  // The device is global state, so it is put back for the tests that run after this one.
  platform::Device::Reset();
}

}  // namespace
