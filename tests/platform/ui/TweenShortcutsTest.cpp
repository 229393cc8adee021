// The UI tween shortcuts move what they name over the game clock, end on the target, and die
// quietly with their object.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"
#include "platform/ui/TweenShortcuts.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/World.h"

using platform::Color;
using platform::Ease;
using platform::Vector2;
using platform::Vector3;

namespace {

// Distances, so that a frame's rounding does not matter.
float Off(float a, float b) { return std::abs(a - b); }
// Length of the difference, so a drift on either axis counts, even one the tween should leave
// alone.
float Off(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
float Off(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
// Sums the four channel differences, so a wrong alpha shows even when the colour matches.
float Off(Color a, Color b) { return Off(a.r, b.r) + Off(a.g, b.g) + Off(a.b, b.b) + Off(a.a, b.a); }

// Members are built in the order they are declared: the world must exist before the canvas, the
// canvas before the image placed on it, and the image before the reference to its rectangle. The
// tests start from its centre (10, 20) and size (100, 50).
struct TweenShortcutsTest : ::testing::Test {
  testsupport::World world;
  platform::Canvas* canvas = uitest::MakeCanvas();
  platform::Image* image = uitest::MakeImage("Icon", &canvas->GetTransform(), {10, 20}, {100, 50});
  platform::RectTransform& rect = *image->Rectangle();

  // Half the time of a linear tween of 1 s, then the end.
  template <class Read, class T>
  void ExpectHalfwayAndEnd(platform::Tween tween, Read read, T halfway, T end) {
    // Set before the first step, so the whole run is linear and half the time means half the way.
    tween.SetEase(Ease::Linear);
    world.StepSeconds(0.5f);
    EXPECT_LT(Off(read(), halfway), 0.02f);
    // 1.1 s in all, past the 1 s of the tween, so the value must have stopped on the target and
    // not run beyond it.
    world.StepSeconds(0.6f);
    EXPECT_LT(Off(read(), end), 1e-5f);
  }
};

TEST_F(TweenShortcutsTest, RectangleShortcutsMoveTheAnchoredPositionAndTheSize) {
  ExpectHalfwayAndEnd(
      platform::TweenAnchorPos(rect, {110, 220}, 1), [&] { return rect.AnchoredPosition(); }, Vector2(60, 120),
      Vector2(110, 220));
  // Each tween starts where the one before it ended, so the order of these calls matters. Here x
  // goes from 110 to 10 and passes 60 halfway, while y must stay at 220.
  ExpectHalfwayAndEnd(
      platform::TweenAnchorPosX(rect, 10, 1), [&] { return rect.AnchoredPosition(); }, Vector2(60, 220),
      Vector2(10, 220));
  ExpectHalfwayAndEnd(
      platform::TweenAnchorPosY(rect, 20, 1), [&] { return rect.AnchoredPosition(); }, Vector2(10, 120),
      Vector2(10, 20));
  // Only z differs from the present position, so it passes 4 on its way from 0 to 8.
  ExpectHalfwayAndEnd(
      platform::TweenAnchorPos3D(rect, {10, 20, 8}, 1), [&] { return rect.AnchoredPosition3D(); }, Vector3(10, 20, 4),
      Vector3(10, 20, 8));
  ExpectHalfwayAndEnd(
      platform::TweenSizeDelta(rect, {200, 150}, 1), [&] { return rect.SizeDelta(); }, Vector2(150, 100),
      Vector2(200, 150));
}

TEST_F(TweenShortcutsTest, GraphicShortcutsChangeTheColourAndTheAlpha) {
  image->SetColor(Color(0, 0, 0, 1));
  ExpectHalfwayAndEnd(
      platform::TweenColor(*image, Color(1, 1, 0, 0), 1), [&] { return image->GetColor(); }, Color(0.5f, 0.5f, 0, 0.5f),
      Color(1, 1, 0, 0));
  // Starts from the alpha of 0 left by the colour tween; red and green must stay at 1.
  ExpectHalfwayAndEnd(
      platform::TweenFade(*image, 1, 1), [&] { return image->GetColor(); }, Color(1, 1, 0, 0.5f), Color(1, 1, 0, 1));
}

TEST_F(TweenShortcutsTest, ASliderValueAndACountInAText) {
  auto* slider = image->GetSceneObject().AddComponent<platform::Slider>();
  // The halfway value of 0.4 holds only because the new slider starts at 0.
  ExpectHalfwayAndEnd(
      platform::TweenValue(*slider, 0.8f, 1), [&] { return slider->Value(); }, 0.4f, 0.8f);

  auto* text = platform::SceneObject::CreateWith<platform::RectTransform>("Count", &canvas->GetTransform())
                   ->AddComponent<platform::Text>();
  text->SetText("Diamonds");
  platform::TweenCount(*text, 10, 15, 0.4f).SetEase(Ease::Linear);
  // Taken after the tween is made: the old text must still stand until the first frame runs.
  std::vector<std::string> shown{text->GetText()};
  for (int frame = 0; frame < 40; ++frame) {
    world.Step();
    // Keeps a text only when it changes, so a skipped number or a step backwards would alter the
    // list. At 60 frames a second, 0.4 s is 24 frames for five steps, enough to show each number,
    // and the 40 frames run past the end.
    if (shown.back() != text->GetText()) shown.push_back(text->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Diamonds", "10", "11", "12", "13", "14", "15"}))
      << "every whole number on the way, in decimal";
}

TEST_F(TweenShortcutsTest, ATweenDiesQuietlyWithItsObject) {
  platform::Tween tween = platform::TweenFade(*image, 0, 1);
  // Lets the fade get under way first, so that the object goes in the middle of a tween.
  world.Step(2);
  image->GetSceneObject().Destroy();
  world.Step(3);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
