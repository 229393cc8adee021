// Sliders and toggles: values, what their listeners hear, the slider's fill, and both worked by
// the pointer through the real frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

using namespace platform;
using testsupport::UiPointer;
using testsupport::World;

namespace {

// A 400 x 40 slider in the middle of the 750 x 1334 screen (x 175..575) with a fill area covering
// it and the fill inside.
struct SliderTree {
  // Sets the tree up from the outside in and records what the slider reports. The listener keeps a
  // pointer to this struct, so a tree must stay where it was built and not be copied.
  SliderTree() {
    Canvas* canvas = uitest::MakeCanvas();
    Image* background = uitest::MakeImage("Slider", &canvas->GetTransform(), {0, 0}, {400, 40});
    RectTransform* area = uitest::Rect("Fill Area", background->Rectangle(), {0, 0}, {0, 0});
    // Anchored to all four corners with no size of its own, the area takes exactly the
    // background's rectangle.
    area->SetAnchors({0, 0}, {1, 1});
    fill = uitest::MakeImage("Fill", area, {0, 0}, {0, 0})->Rectangle();
    slider = background->GetSceneObject().AddComponent<Slider>();
    // The slider shows its value by moving the fill's anchors within the area, which is why the
    // fill needs no size.
    slider->SetFillRect(fill);
    slider->OnValueChanged().Add([this](float v) { heard.push_back(v); });
  }
  Slider* slider;
  RectTransform* fill;
  std::vector<float> heard;
};

// The anchors expected at a value of 0.25. The fill grows from the side where the direction
// starts, so a reversed direction moves the lower anchor to 1 - 0.25 = 0.75 and leaves the upper
// one at 1.
struct FillCase {
  const char* name;
  Slider::Direction direction;
  Vector2 anchorMin, anchorMax;
};

class SliderFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(SliderFillTest, TheFillCoversTheValuesShareFromItsStart) {
  World world;
  SliderTree tree;
  tree.slider->SetDirection(GetParam().direction);
  tree.slider->SetValue(0.25f);
  // Exact comparison works because 0.25 and 0.75 have exact float forms.
  EXPECT_EQ(tree.fill->AnchorMin(), GetParam().anchorMin);
  EXPECT_EQ(tree.fill->AnchorMax(), GetParam().anchorMax);
}

INSTANTIATE_TEST_SUITE_P(Directions, SliderFillTest,
                         ::testing::Values(FillCase{"LeftToRight", Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}},
                                           FillCase{"RightToLeft", Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}},
                                           FillCase{"BottomToTop", Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}},
                                           FillCase{"TopToBottom", Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Slider, ValuesAreClampedAndRoundedAndOnlyChangesAreHeard) {
  World world;
  SliderTree tree;
  Slider& s = *tree.slider;
  // The value 0 fits the new range, so this call is not heard.
  s.SetRange(0, 10);
  s.SetValue(12);
  EXPECT_EQ(s.Value(), 10);
  s.SetValue(10);  // no change: nobody hears it
  s.SetValue(-3);
  EXPECT_EQ(s.Value(), 0);
  s.SetValueWithoutNotify(4);
  EXPECT_EQ(s.Value(), 4);
  EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.4f);
  EXPECT_FLOAT_EQ(tree.fill->AnchorMax().x, 0.4f) << "the fill follows a silent change too";
  // The value is already the whole number 4, so switching this on changes nothing and nobody hears
  // it.
  s.SetWholeNumbers(true);
  s.SetValue(6.6f);
  EXPECT_EQ(s.Value(), 7);
  s.SetRange(0, 5);  // the value no longer fits: it is clamped, and that is a change
  EXPECT_EQ(s.Value(), 5);
  // One entry for each audible change: 12 clamped to 10, -3 clamped to 0, 6.6 rounded to 7, and 7
  // cut to 5 by the new range. The repeated 10 and the silent 4 are absent.
  EXPECT_EQ(tree.heard, (std::vector<float>{10, 0, 7, 5}));
}

TEST(Slider, PressAndDragSetTheValueUnderThePointer) {
  World world;
  SliderTree tree;
  UiPointer finger(world);
  // A press sets the value without any drag: 300 of the slider's 400 units is 0.75.
  finger.Press({175 + 300, 667});
  EXPECT_NEAR(tree.slider->Value(), 0.75f, 1e-4f);
  finger.MoveTo({175 + 100, 667});
  finger.MoveTo({0, 667});  // past the start: held at the minimum
  finger.Release();
  EXPECT_EQ(tree.slider->Value(), 0);
  // Guards front and back below, which must not be called on an empty vector.
  ASSERT_FALSE(tree.heard.empty());
  EXPECT_NEAR(tree.heard.front(), 0.75f, 1e-4f);
  EXPECT_EQ(tree.heard.back(), 0);
  tree.slider->SetInteractable(false);
  // The middle of the slider, which would give 0.5 if the tap were taken.
  finger.Tap({175 + 200, 667});
  EXPECT_EQ(tree.slider->Value(), 0) << "a slider that is not interactable ignores the pointer";
}

// A box with a smaller check mark in its middle, and a record of what the toggle reports. As its
// listener points back to this struct, it too must stay where it was built.
struct ToggleTree {
  ToggleTree() {
    Canvas* canvas = uitest::MakeCanvas();
    Image* box = uitest::MakeImage("Sound", &canvas->GetTransform(), {0, 0}, {100, 100});
    check = uitest::MakeImage("Check", box->Rectangle(), {0, 0}, {60, 60});
    // The mark covers the spot where a tap on the box lands; taking no pointer itself, it leaves
    // the tap to the box.
    check->SetRaycastTarget(false);
    toggle = box->GetSceneObject().AddComponent<Toggle>();
    toggle->SetCheckGraphic(check);
    toggle->OnValueChanged().Add([this](bool on) { heard.push_back(on); });
  }
  Toggle* toggle;
  Image* check;
  std::vector<bool> heard;
};

TEST(Toggle, ATapFlipsItAndTheListenersHearTheNewValue) {
  World world;
  ToggleTree tree;
  // Handing the mark to a toggle that is off hides it at once, with no frame in between.
  EXPECT_FALSE(tree.check->Enabled());
  UiPointer finger(world);
  finger.TapOn("Canvas/Sound");
  EXPECT_TRUE(tree.toggle->IsOn());
  EXPECT_TRUE(tree.check->Enabled());
  finger.TapOn("Canvas/Sound");
  EXPECT_FALSE(tree.toggle->IsOn());
  EXPECT_FALSE(tree.check->Enabled());
  // Each tap is heard once, with the value after the flip.
  EXPECT_EQ(tree.heard, (std::vector<bool>{true, false}));
}

TEST(Toggle, OnlyRealChangesAreHeardAndALockedToggleIgnoresTaps) {
  World world;
  ToggleTree tree;
  tree.toggle->SetIsOn(false);  // already off
  tree.toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(tree.check->Enabled()) << "the check mark follows a silent change";
  // The silent call has already switched it on, so this is no change and stays unheard.
  tree.toggle->SetIsOn(true);
  EXPECT_TRUE(tree.heard.empty());
  tree.toggle->SetInteractable(false);
  UiPointer finger(world);
  // The tap would switch the toggle off if it got through, so staying on shows that it was
  // ignored.
  finger.TapOn("Canvas/Sound");
  EXPECT_TRUE(tree.toggle->IsOn());
  EXPECT_TRUE(tree.heard.empty());
}

}  // namespace
