// Pointer events through the real frame loop: presses, clicks, drags, layers, masks.
#include <gtest/gtest.h>

#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

using namespace platform;
using testsupport::UiPointer;
using testsupport::World;

namespace {

// One press and release in screen pixels, with the number of clicks they must give. The name
// becomes part of the test's name, so it has to be unique and made of letters and digits.
struct ClickCase {
  const char* name;
  Vector2 press, release;
  int clicks;
};

// The button covers (275..475, 617..717) on the 750 x 1334 screen.
class ButtonClickTest : public ::testing::TestWithParam<ClickCase> {};

// Runs once for each ClickCase. The finger is moved to the release point while still down, so the
// release happens where the pointer already is.
TEST_P(ButtonClickTest, ClicksOnlyWhenPressedAndReleasedOverIt) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  int clicks = 0;
  uitest::MakeButton("Play", &canvas->GetTransform(), {0, 0}, {200, 100}, clicks);
  UiPointer finger(world);
  finger.Press(GetParam().press);
  finger.MoveTo(GetParam().release);
  finger.Release(GetParam().release);
  EXPECT_EQ(clicks, GetParam().clicks);
}

// NearTheEdge presses one pixel inside one corner and releases one pixel inside the opposite one,
// 198 px across. It must still click: what counts is that both ends are over the button, not how
// far the finger went.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClickTest,
                         ::testing::Values(ClickCase{"InAndIn", {375, 667}, {380, 670}, 1},
                                           ClickCase{"InThenOut", {375, 667}, {375, 900}, 0},
                                           ClickCase{"OutThenIn", {375, 900}, {375, 667}, 0},
                                           ClickCase{"NearTheEdge", {276, 618}, {474, 716}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventSystem, TapOnAPathClicksTheButtonOnce) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  int clicks = 0;
  // The offset is from the middle of the screen, so the button's centre is at (375 + 100, 667 -
  // 300) = (475, 367). TapOn has to find that point from the path alone.
  uitest::MakeButton("Play", &canvas->GetTransform(), {100, -300}, {120, 80}, clicks);
  UiPointer finger(world);
  finger.TapOn("Canvas/Play");
  EXPECT_EQ(clicks, 1);
  // Frames without input must not repeat the click.
  world.Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ButtonThatIsNotInteractableOrDisabledDoesNotClick) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  int clicks = 0;
  Button* button = uitest::MakeButton("Play", &canvas->GetTransform(), {0, 0}, {200, 100}, clicks);
  UiPointer finger(world);
  button->SetInteractable(false);
  finger.TapOn("Canvas/Play");
  // Made interactable again before it is disabled, so that each refused tap has a single cause.
  // The last tap shows that neither state sticks.
  button->SetInteractable(true);
  button->SetEnabled(false);
  finger.TapOn("Canvas/Play");
  EXPECT_EQ(clicks, 0);
  button->SetEnabled(true);
  finger.TapOn("Canvas/Play");
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, DragDeliversItsDeltasToThePressedTarget) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  Image* touch = uitest::MakeImage("Touch", &canvas->GetTransform(), {0, 0}, {400, 400});
  auto* trigger = touch->GetSceneObject().AddComponent<EventTrigger>();
  // Sums the deltas of all Drag events. The finger goes from (375, 667) to (675, 627), so the sum
  // must be exactly (300, -40): the movement that crosses the threshold may not be lost.
  Vector2 total{};
  int drags = 0, begins = 0, ends = 0, downs = 0, ups = 0;
  trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData& e) {
    total += e.delta;
    ++drags;
  });
  trigger->AddListener(EventTriggerType::BeginDrag, [&](PointerEventData&) { ++begins; });
  trigger->AddListener(EventTriggerType::EndDrag, [&](PointerEventData&) { ++ends; });
  trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
  trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { ++ups; });
  UiPointer finger(world);
  // The drag leaves the target's rectangle: it still goes to the object that took the press.
  finger.Drag({375, 667}, {375 + 300, 667 - 40}, 10);
  EXPECT_FLOAT_EQ(total.x, 300);
  EXPECT_FLOAT_EQ(total.y, -40);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_GE(drags, 9);  // the first step (30 px) is past the threshold
}

TEST(EventSystem, MovementBelowTheThresholdIsNoDragAndStillClicks) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  int clicks = 0;
  Button* button = uitest::MakeButton("Play", &canvas->GetTransform(), {0, 0}, {200, 100}, clicks);
  int drags = 0;
  // A child of the button, covering 370..380 by 662..672 in its middle. A press at x = 375 lands
  // on this image and one at x = 300 on the button itself, which is why the two drags below differ
  // in their clicks.
  auto* trigger = uitest::MakeImage("Touch", &button->GetTransform(), {0, 0}, {10, 10})
                      ->GetSceneObject()
                      .AddComponent<EventTrigger>();
  trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
  UiPointer finger(world);
  finger.Drag({375, 667}, {375 + 5, 667}, 5);  // starts on the trigger, ends on the button
  EXPECT_EQ(drags, 0);
  EXPECT_EQ(clicks, 0) << "the press went to the trigger, the release is over the button";
  finger.Drag({300, 667}, {306, 667}, 3);
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, TheLaterLayerTakesThePress) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  // Both layers fill the screen and are siblings, so only their order decides which is in front.
  // The buttons share a name and are told apart by their counters, which add up over the taps.
  Transform* normal = uitest::Rect("Normal", &canvas->GetTransform(), {0, 0}, {750, 1334});
  Transform* top = uitest::Rect("Top", &canvas->GetTransform(), {0, 0}, {750, 1334});
  int underneath = 0, above = 0;
  uitest::MakeButton("Panel", normal, {0, 0}, {750, 1334}, underneath);
  Button* upper = uitest::MakeButton("Panel", top, {0, 0}, {300, 300}, above);
  UiPointer finger(world);
  finger.Tap({375, 667});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(underneath, 0);
  // The upper panel covers 225..525 by 517..817. A tap at y = 100 is still inside the Top layer's
  // rectangle but not on its button, so the layer itself must not hold the press back.
  finger.Tap({375, 100});  // outside the upper panel
  EXPECT_EQ(underneath, 1);
  // An image that takes no pointer lets the press through; so does a hidden layer.
  upper->TargetGraphic()->SetRaycastTarget(false);
  finger.Tap({375, 667});
  EXPECT_EQ(underneath, 2);
  // Taking pointers again leaves the hidden layer as the only reason for the next tap to pass
  // through.
  upper->TargetGraphic()->SetRaycastTarget(true);
  top->GetSceneObject().SetActive(false);
  finger.Tap({375, 667});
  EXPECT_EQ(underneath, 3);
  EXPECT_EQ(above, 1);
}

TEST(EventSystem, HigherSortingOrderCanvasTakesThePress) {
  World world;
  Canvas* front = uitest::MakeCanvas("Front");
  Canvas* back = uitest::MakeCanvas("Back");
  // Front is made before Back. If the later one came out on top, as it does between layers of one
  // canvas, Back would get the tap, so the sorting order has to outweigh that.
  front->SetSortingOrder(5);
  int onFront = 0, onBack = 0;
  uitest::MakeButton("B", &front->GetTransform(), {0, 0}, {100, 100}, onFront);
  uitest::MakeButton("B", &back->GetTransform(), {0, 0}, {100, 100}, onBack);
  UiPointer finger(world);
  finger.Tap({375, 667});
  EXPECT_EQ(onFront, 1);
  EXPECT_EQ(onBack, 0);
}

TEST(EventSystem, MaskedPartsTakeNoPointer) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  // The mask shows 567..767 in height while the button reaches from 267 to 1067. The tap at y =
  // 967 is on the button but masked, and the one at y = 717 is inside both.
  Transform* viewport = uitest::Rect("Viewport", &canvas->GetTransform(), {0, 0}, {200, 200});
  viewport->GetSceneObject().AddComponent<RectMask2D>();
  int clicks = 0;
  uitest::MakeButton("Tall", viewport, {0, 0}, {100, 800}, clicks);
  UiPointer finger(world);
  finger.Tap({375, 667 + 300});  // on the button, outside the mask
  EXPECT_EQ(clicks, 0);
  finger.Tap({375, 667 + 50});
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, EnterExitAndSelectFollowThePointer) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  auto* trigger = uitest::MakeImage("Touch", &canvas->GetTransform(), {0, 0}, {100, 100})
                      ->GetSceneObject()
                      .AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  // The init capture gives each listener its own copy of the name; before C++20 a structured
  // binding cannot be captured directly.
  for (auto [type, name] : {std::pair{EventTriggerType::PointerEnter, "enter"},
                            {EventTriggerType::PointerExit, "exit"},
                            {EventTriggerType::Select, "select"},
                            {EventTriggerType::Deselect, "deselect"}})
    trigger->AddListener(type, [&seen, name = std::string(name)](PointerEventData&) { seen.push_back(name); });
  int updates = 0;
  trigger->AddListener(EventTriggerType::UpdateSelected, [&](PointerEventData&) { ++updates; });
  UiPointer finger(world);
  finger.MoveTo({375, 667});
  finger.Tap({375, 667});
  // Leaving the image gives only the exit. The selection stays until the tap on the empty corner,
  // so "exit" must come before "deselect".
  finger.MoveTo({10, 10});
  finger.Tap({10, 10});
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "select", "exit", "deselect"}));
  // A lower bound only, since the count depends on how many frames pass while the image is
  // selected.
  EXPECT_GE(updates, 2);
}

TEST(EventSystem, AThrowingHandlerIsLoggedAndTheOthersRun) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  int clicks = 0;
  Button* button = uitest::MakeButton("Play", &canvas->GetTransform(), {0, 0}, {200, 100}, clicks);
  // The trigger sits on the button's own object, so one tap reaches both handlers. The exception
  // must be caught on the way and its text logged: if it escaped the frame loop, TapOn would throw
  // and the test would fail.
  auto* trigger = button->GetSceneObject().AddComponent<EventTrigger>();
  trigger->AddListener(EventTriggerType::PointerClick, [](PointerEventData&) { throw std::runtime_error("boom"); });
  UiPointer finger(world);
  finger.TapOn("Canvas/Play");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "boom"));
}

}  // namespace
