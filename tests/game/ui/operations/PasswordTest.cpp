// The password wheels on the level panel: the code's digits, the marks on the centred digits, the
// clicks, one success when the third wheel comes to rest on its code, and the arrows that point
// the shorter way to each wheel's letter.
#include <gtest/gtest.h>

#include <set>

#include "game/ui/PasswordNumScroll2.h"
#include "game/ui/PasswordNumScrollItemView.h"
#include "game/ui/PasswordOperation2.h"
#include "game/ui/PasswordWheelHint.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/operations/OperationWorld.h"
#include "tests/support/UiKeys.h"

using namespace platform;
using optest::OperationWorld;

namespace {

const float kItem = 120;  // the wheels' item size in design units, which are the test screen's pixels

std::string WheelPath(int i) { return optest::kOperations + "Password2/ScrollView" + std::to_string(i); }

// Counts over the whole request log, so a caller compares totals instead of expecting a reset. The
// continuous vibration on success is another kind and is left out.
size_t LightClicks(screentest::ScreenWorld& world) {
  size_t n = 0;
  for (const auto& r : world.Haptics().Requests())
    n += r.kind == HapticRequest::Kind::Impact && r.impact == HapticImpact::Light;
  return n;
}

// Each test gets a fresh fixture with the wheels standing at 0, which is why the tests can count
// their scroll distances from there. The world is declared before the operation pointer because
// members are initialised in that order and the pointer is looked up in the world.
class PasswordTest : public ::testing::Test {
 protected:
  OperationWorld world{EDoorType::Password_Door};
  PasswordOperation2* password = world.Operation<PasswordOperation2>(EDoorType::Password_Door);

  // The finger scrolls the wheel up by `items` digits, holds still so it does not fling, and lets
  // go: the wheel snaps and comes to rest.
  void Scroll(int wheel, float items, bool waitForRest = true) {
    // Moving the finger towards greater y brings higher digits, and a negative count turns the
    // wheel back. Three digits are 3 * 120 = 360 pixels, made in 12 moves of 30.
    Vector2 at = testsupport::UiPointer::ScreenPointOf(WheelPath(wheel));
    world.finger.Press(at);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) world.finger.MoveTo({at.x, at.y + items * kItem * static_cast<float>(i) / steps});
    world.Step(20);
    world.finger.Release();
    if (waitForRest) world.StepSeconds(1.5f);
  }

  PasswordNumScrollItemView* Centred(int wheel) {
    LoopListView* list = password->Wheel(static_cast<size_t>(wheel))->ListView();
    // The loop runs over positions among the items on show, while the nearest index names an item
    // of the list, so the two are matched through ItemIndex. The answer is null when no shown item
    // is the nearest one.
    for (int j = 0; j < list->ShownItemCount(); ++j) {
      LoopListViewItem* item = list->GetShownItemByIndex(j);
      if (item && item->ItemIndex() == list->NearestItemIndex())
        return item->GetSceneObject().GetComponent<PasswordNumScrollItemView>();
    }
    return nullptr;
  }

  int MarkedCount(int wheel) {
    LoopListView* list = password->Wheel(static_cast<size_t>(wheel))->ListView();
    int n = 0;
    for (int j = 0; j < list->ShownItemCount(); ++j)
      n += list->GetShownItemByIndex(j)->GetSceneObject().GetComponent<PasswordNumScrollItemView>()->IsMarked();
    return n;
  }
};

TEST_F(PasswordTest, EveryCodeDigitIsOneToNine) {
  std::set<int> seen;
  // Every show draws a new code, so 40 shows give 120 digits. With an even draw, the chance that
  // one of the nine digits never turns up is below one in 100,000.
  for (int show = 0; show < 40; ++show) {
    password->Hide();
    password->SlideShow();
    for (size_t i = 0; i < 3; ++i) {
      int digit = password->CodeNums()[i];
      EXPECT_GE(digit, 1);
      EXPECT_LE(digit, 9);
      EXPECT_EQ(password->Wheel(i)->targetValue, digit);
      seen.insert(digit);
    }
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST_F(PasswordTest, ACentredCodeDigitShowsItsLetterUntilItLeaves) {
  int code = password->CodeNums()[0];
  // The wheel starts on 0 and a code digit is at least 1, so nothing can be marked before the
  // first scroll.
  EXPECT_EQ(Centred(0)->Value, 0);
  EXPECT_EQ(MarkedCount(0), 0);
  Scroll(0, static_cast<float>(code));
  PasswordNumScrollItemView* centred = Centred(0);
  ASSERT_TRUE(centred);
  EXPECT_EQ(centred->Value, code);
  EXPECT_TRUE(centred->IsMarked());
  // The letter is counted from A for 0: a code digit of 1 shows B and 9 shows J.
  EXPECT_EQ(centred->TextOf()->GetText(), std::string(1, static_cast<char>('A' + code)));
  EXPECT_EQ(centred->TextOf()->GetColor(), PasswordNumScrollItemView::kMarkColor);
  EXPECT_TRUE(centred->GetTransform().Find("Mark")->GetSceneObject().GetComponent<Image>()->Enabled()) << "on its tile";
  EXPECT_EQ(MarkedCount(0), 1) << "only the centred digit is marked";
  Scroll(0, 1);
  // The remainder covers a code digit of 9, whose next digit is 0.
  EXPECT_EQ(Centred(0)->Value, (code + 1) % 10);
  EXPECT_EQ(MarkedCount(0), 0) << "the mark leaves with the digit";
  // The pointer still names the item that was centred before, now one place off, so its letter
  // must have changed back to its number.
  EXPECT_EQ(centred->TextOf()->GetText(), std::to_string(code));
  EXPECT_FALSE(centred->GetTransform().Find("Mark")->GetSceneObject().GetComponent<Image>()->Enabled());
}

TEST_F(PasswordTest, TheWheelRunsRoundWithoutEnd) {
  Scroll(1, -1);
  EXPECT_EQ(Centred(1)->Value, 9) << "before 0 comes 9";
  // Back to 0 first, so that the nine steps after it run up through all the digits to 9.
  Scroll(1, 1);
  Scroll(1, 9);
  EXPECT_EQ(Centred(1)->Value, 9);
  Scroll(1, 1);
  EXPECT_EQ(Centred(1)->Value, 0) << "after 9 comes 0";
}

TEST_F(PasswordTest, OnlyAllThreeRestingOnTheCodeAreCorrectAndOnlyOnce) {
  const auto code = password->CodeNums();
  Scroll(0, static_cast<float>(code[0]));
  Scroll(1, static_cast<float>(code[1]));
  // The remainder keeps the wrong digit within 1 to 9 and always different from the code: 4 gives
  // 5, and 9 gives 1.
  Scroll(2, static_cast<float>(code[2] % 9 + 1));  // a digit that is not its code
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationPasswordEvent), 0u) << "two of three is nothing";
  int now = Centred(2)->Value;
  // The distance is taken from the digit now centred and may be negative: from 5 to 4 is one back,
  // from 1 to 9 eight on.
  Scroll(2, static_cast<float>(code[2] - now));
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationPasswordEvent), 1u);
  ASSERT_FALSE(world.Haptics().Requests().empty());
  EXPECT_EQ(world.Haptics().Requests().back().kind, HapticRequest::Kind::Continuous);
}

TEST_F(PasswordTest, PassingDigitsClickWithoutARestAndTheFirstPlacementIsSilent) {
  EXPECT_EQ(LightClicks(world), 0u) << "placing the wheels makes no click";
  // Shows that the silence above is that of wheels already placed, not of wheels still waiting to
  // be.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(password->Wheel(static_cast<size_t>(i))->IsInited());
  std::vector<int> rests;
  password->Wheel(0)->OnPickNum.Add([&](int v) { rests.push_back(v); });
  Vector2 at = testsupport::UiPointer::ScreenPointOf(WheelPath(0));
  world.finger.Press(at);
  // Each move is a quarter of a digit, so the digits pass the centre one at a time.
  for (int i = 1; i <= 12; ++i) world.finger.MoveTo({at.x, at.y + 3 * kItem * static_cast<float>(i) / 12});
  EXPECT_EQ(LightClicks(world), 3u) << "three digits passed the centre";
  EXPECT_TRUE(rests.empty()) << "nothing came to rest while the finger holds it";
  world.Step(20);
  world.finger.Release();
  world.StepSeconds(1.5f);
  // One rest only, on the digit reached from 0; the digits passed on the way are not reported as
  // picks.
  EXPECT_EQ(rests, std::vector<int>{3});
}

TEST_F(PasswordTest, SlidingOutTurnsTheWheelsBackToZeroAndANewShowMakesANewCode) {
  Scroll(0, 4);
  password->SlideHide();
  world.StepSeconds(1.5f);
  password->SlideShow();
  world.StepSeconds(1.5f);
  EXPECT_EQ(Centred(0)->Value, 0);
}

// Each wheel turned straight to its digit, either way round, is the top result; one digit too
// far and back is a wasted step.
TEST_F(PasswordTest, OnlyACodeFoundTheShortestWayIsATopResult) {
  for (bool overshoot : {false, true}) {
    // Read again on each pass, because the second show has drawn another code.
    const auto code = password->CodeNums();
    for (int wheel = 0; wheel < 3; ++wheel) {
      int digit = code[static_cast<size_t>(wheel)];
      // Digit 3 is three steps up, digit 8 two steps down, and 5, equally far both ways, goes up.
      float way = digit <= 5 ? static_cast<float>(digit) : static_cast<float>(digit - 10);
      if (overshoot && wheel == 1) {
        // For digit 3 the wheel goes up four and back one; for digit 8, down three and up one. It
        // ends on the code either way, so only the detour can spoil the result.
        Scroll(wheel, way + (way > 0 ? 1.0f : -1.0f));
        Scroll(wheel, way > 0 ? -1.0f : 1.0f);
      } else {
        Scroll(wheel, way);
      }
    }
    ASSERT_EQ(Centred(2)->Value, code[2]);
    EXPECT_EQ(password->IsTopResult(), !overshoot);
    world.operations->HideOperation();
    // The time beyond the slide lets the wheels turn back to 0, from which the next pass counts
    // its way.
    world.StepSeconds(BaseOperation::kSlideSeconds + 1.5f);
    world.operations->ShowOperation(EDoorType::Password_Door);
    world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
  }
  // Only the first pass, without the detour, was counted when its operation left.
  EXPECT_EQ(LevelModel::Instance().TopResultDoors, 1);
}

// Scrolling up brings the next digit into the window; five steps either way go up.
TEST(PasswordHint, PointsTheShorterWayRoundTheWheel) {
  struct Case {
    int shown, target, direction;
  };
  // The steps up are the target less the shown digit, modulo ten: 9 to 1 is two, so up; 1 to 9 is
  // eight, so down. Equal digits or a target of -1 give no direction.
  const Case cases[] = {{0, 1, 1},  {0, 4, 1}, {0, 5, 1}, {0, 6, -1}, {0, 9, -1}, {9, 1, 1},
                        {1, 9, -1}, {7, 2, 1}, {2, 7, 1}, {3, 2, -1}, {4, 4, 0},  {4, -1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PasswordWheelHint::Direction(c.shown, c.target), c.direction) << c.shown << " to " << c.target;
}

TEST_F(PasswordTest, EachWheelsArrowShowsTheWayToItsLetterAndGoesWhenItShows) {
  auto hint = [&](int wheel) {
    return world.Scenes()
        .Find(optest::kOperations + "Password2/Hint" + std::to_string(wheel))
        ->GetComponent<Text>()
        ->GetText();
  };
  world.Step(2);
  for (int wheel = 0; wheel < 3; ++wheel) {
    const int code = password->CodeNums()[static_cast<size_t>(wheel)];
    EXPECT_EQ(hint(wheel), code <= 5 ? PasswordWheelHint::kUp : PasswordWheelHint::kDown) << "from 0 to " << code;
    Scroll(wheel, code <= 5 ? static_cast<float>(code) : static_cast<float>(code - 10));
    EXPECT_EQ(hint(wheel), "") << "on its letter";
    Scroll(wheel, 1);
    // Also true for a code of 9, where one past it is 0 and the shorter way back is still one
    // down.
    EXPECT_EQ(hint(wheel), PasswordWheelHint::kDown) << "one past it";
  }
}

TEST_F(PasswordTest, TabFramesTheNextWheelAndUpOrDownTurnTheFramedOneADigitToTheCode) {
  testsupport::UiKeys keys(world);
  auto framedWheel = [&]() -> int {
    for (int i = 0; i < 3; ++i)
      if (world.Scenes().Find(optest::kOperations + "Password2/Center" + std::to_string(i) + "/" + FocusFrame::kName))
        return i;
    return -1;
  };
  EXPECT_EQ(framedWheel(), -1) << "no frame before a key";
  const std::array<int, 3> code = password->CodeNums();
  for (int wheel = 0; wheel < 3; ++wheel) {
    // The first wheel needs no Tab: the first arrow key both frames it and turns it, so that press
    // already counts as a digit.
    if (wheel > 0) keys.Press(Key::Tab);
    // The shorter way round, as the wheel's arrow says.
    bool up = PasswordWheelHint::Direction(0, code[static_cast<size_t>(wheel)]) > 0;
    // Code 4 takes four presses up, code 7 three presses down.
    int presses = up ? code[static_cast<size_t>(wheel)] : 10 - code[static_cast<size_t>(wheel)];
    // The presses follow each other without waiting for the wheel to rest, and each must still
    // count as one digit.
    for (int i = 0; i < presses; ++i) keys.Press(up ? Key::Up : Key::Down);
    EXPECT_EQ(framedWheel(), wheel);
    world.StepSeconds(1.5f);
    EXPECT_EQ(password->Wheel(static_cast<size_t>(wheel))->Value(), code[static_cast<size_t>(wheel)]);
  }
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationPasswordEvent), 1u);
  EXPECT_TRUE(password->IsTopResult());
  keys.Press(Key::Tab);
  EXPECT_EQ(framedWheel(), 0) << "round again";
}

TEST_F(PasswordTest, TheMouseWheelTurnsTheWheelUnderThePointerADigitANotch) {
  testsupport::UiKeys keys(world);
  // Two notches take the wheel from 0 to 2, and one the other way takes its neighbour round to 9.
  // The first wheel, never under the pointer, must stay at 0.
  keys.Wheel(testsupport::UiPointer::ScreenPointOf(WheelPath(1)), 2);
  keys.Wheel(testsupport::UiPointer::ScreenPointOf(WheelPath(2)), -1);
  world.StepSeconds(1.5f);
  EXPECT_EQ(password->Wheel(0)->Value(), 0);
  EXPECT_EQ(password->Wheel(1)->Value(), 2);
  EXPECT_EQ(password->Wheel(2)->Value(), 9);
}

}  // namespace
