// The looping list through the real frame loop: items built on demand around the centre, digits
// wrapping both ways, drags, and the two snap callbacks.
#include <gtest/gtest.h>

#include "platform/assets/ResourceStore.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/TestData.h"
#include "tests/support/UiKeys.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

using namespace platform;

namespace {

int Digit(int index) { return ((index % 10) + 10) % 10; }

// A wheel of digits 100 units a row in a 100 x 300 window at the screen's centre.
// Its item template is one of the tests' own ("UI/Test/NumItem").
struct Wheel {
  explicit Wheel(testsupport::World& world) {
    Canvas* canvas = uitest::MakeCanvas();
    Image* window = uitest::MakeImage("Wheel", &canvas->GetTransform(), {0, 0}, {100, 300});
    window->SetColor(Color::Clear());  // takes the pointer, draws nothing
    window->GetSceneObject().AddComponent<RectMask2D>();
    list = window->GetSceneObject().AddComponent<LoopListView>();
    list->SetItemTemplate("Item0", ResourceStore::Current().Load<Template>("UI/Test/NumItem"));
    list->onSnapNearestChanged = [this](LoopListView&, LoopListViewItem& item) { nearest.push_back(DigitOf(item)); };
    list->onSnapItemFinished = [this](LoopListView&, LoopListViewItem& item) { finished.push_back(DigitOf(item)); };
    list->InitListView(-1, [](LoopListView& view, int index) {
      LoopListViewItem* item = view.NewListViewItem("Item0");
      item->GetTransform().Find("Text")->GetSceneObject().GetComponent<Text>()->SetText(std::to_string(Digit(index)));
      return item;
    });
    (void)world;
  }
  static int DigitOf(LoopListViewItem& item) {
    return std::stoi(item.GetTransform().Find("Text")->GetSceneObject().GetComponent<Text>()->GetText());
  }
  LoopListView* list;
  std::vector<int> nearest, finished;
};

TEST(LoopListView, BuildsTheItemsAroundTheCentreAndReportsTheFirstNearest) {
  testsupport::World world(testsupport::WithTestData());
  Wheel wheel(world);
  EXPECT_EQ(wheel.list->ShownItemCount(), 5);  // -2 .. 2 cover the window and a row beyond
  EXPECT_EQ(wheel.list->GetShownItemByIndex(0)->ItemIndex(), -2);
  EXPECT_EQ(Wheel::DigitOf(*wheel.list->GetShownItemByIndex(0)), 8);
  EXPECT_EQ(wheel.nearest, (std::vector<int>{0}));
  LoopListViewItem* centre = wheel.list->GetShownItemByIndex(2);
  EXPECT_EQ(wheel.list->IndexOfShown(*centre), 2);
}

TEST(LoopListView, DigitsWrapBothWays) {
  testsupport::World world(testsupport::WithTestData());
  Wheel wheel(world);
  const std::pair<int, int> cases[] = {{-1, 9}, {-10, 0}, {-11, 9}, {12, 2}};
  for (auto [index, digit] : cases) {
    wheel.finished.clear();
    wheel.list->SetSnapTargetItemIndex(index);
    ASSERT_TRUE(world.StepUntil([&] { return !wheel.finished.empty(); }, 600)) << index;
    EXPECT_EQ(wheel.list->NearestItemIndex(), index);
    EXPECT_EQ(wheel.finished, (std::vector<int>{digit})) << index;
  }
}

TEST(LoopListView, ADragDownBringsTheDigitBeforeZeroAndSnapsItIntoPlace) {
  testsupport::World world(testsupport::WithTestData());
  Wheel wheel(world);
  testsupport::UiPointer finger(world);
  // Down by a little over one row, slowly so that it does not coast on.
  finger.Press({375, 667});
  for (int i = 1; i <= 30; ++i) finger.MoveTo({375, 667 - 110.0f * i / 30});
  world.StepSeconds(0.5f);
  finger.Release();
  ASSERT_TRUE(world.StepUntil([&] { return !wheel.finished.empty(); }, 600));
  EXPECT_EQ(wheel.list->NearestItemIndex(), -1);
  EXPECT_EQ(wheel.finished, (std::vector<int>{9}));
  EXPECT_EQ(wheel.nearest, (std::vector<int>{0, 9}));
  EXPECT_FLOAT_EQ(wheel.list->ScrollOffset(), -100);
}

TEST(LoopListView, AFlickCoastsPastSeveralDigitsBeforeItSnaps) {
  testsupport::World world(testsupport::WithTestData());
  Wheel wheel(world);
  testsupport::UiPointer finger(world);
  finger.Drag({375, 567}, {375, 767}, 4);  // 200 px in four frames: a fast flick upwards
  ASSERT_TRUE(world.StepUntil([&] { return !wheel.finished.empty(); }, 1200));
  EXPECT_GT(wheel.list->NearestItemIndex(), 2) << "it kept going after the finger let go";
  EXPECT_EQ(wheel.finished.size(), 1u);
  EXPECT_GT(wheel.nearest.size(), 3u) << "each digit passing the centre is reported";
  float offset = wheel.list->ScrollOffset();
  EXPECT_FLOAT_EQ(offset, std::round(offset / 100) * 100);
}

}  // namespace

TEST(LoopListView, EachWheelNotchOverItSnapsOneDigitFurtherUpAwayFromThePlayer) {
  testsupport::World world(testsupport::WithTestData());
  Wheel wheel(world);
  testsupport::UiKeys keys(world);
  const Vector2 over = testsupport::UiPointer::ScreenPointOf("Canvas/Wheel");
  keys.Wheel(over, 1);
  keys.Wheel(over, 1);  // a second notch before the first snap is over goes one further
  ASSERT_TRUE(world.StepUntil([&] { return !wheel.finished.empty(); }, 600));
  EXPECT_EQ(wheel.list->NearestItemIndex(), 2);
  EXPECT_EQ(wheel.nearest, (std::vector<int>{0, 1, 2}));
  wheel.finished.clear();
  keys.Wheel(over, -3);
  ASSERT_TRUE(world.StepUntil([&] { return !wheel.finished.empty(); }, 600));
  EXPECT_EQ(wheel.finished, (std::vector<int>{9}));
  wheel.finished.clear();
  keys.Wheel(testsupport::UiPointer::ScreenPointOf("Canvas") + Vector2{200, 0}, 1);  // beside it
  world.StepSeconds(1);
  EXPECT_TRUE(wheel.finished.empty());
}
