// Pointer input folded into per-frame state through the real frame loop.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedPointer.h"
#include "tests/support/World.h"

using namespace platform;

namespace {
// Down and up are edges that last one frame, while held is the state at the frame's end. A tap
// inside one frame can therefore show down and up together without held.
struct Sample {
  bool down, held, up;
  int touches;
};
// Reads static state that changes when the world steps, so call it after Step to see input pushed
// before it.
Sample Read() { return {Input::PointerDown(), Input::PointerHeld(), Input::PointerUp(), Input::TouchCount()}; }
void Expect(Sample s, bool down, bool held, bool up, int touches) {
  EXPECT_EQ(s.down, down);
  EXPECT_EQ(s.held, held);
  EXPECT_EQ(s.up, up);
  EXPECT_EQ(s.touches, touches);
}
}  // namespace

TEST(Input, PressHoldAndReleaseShowOncePerEdge) {
  testsupport::World world;
  ScriptedPointer finger(world.GetEngine());
  finger.Press({100, 200});
  world.Step();
  Expect(Read(), true, true, false, 1);
  EXPECT_EQ(Input::PointerPosition(), (Vector2{100, 200}));
  finger.Move({120, 260});
  world.Step();
  Expect(Read(), false, true, false, 1);
  EXPECT_EQ(Input::PointerPosition(), (Vector2{120, 260}));
  finger.Release();
  world.Step();
  // The touch count is already zero in the frame that reports the release.
  Expect(Read(), false, false, true, 0);
  // A step without new input must clear the release edge, or it would be seen twice.
  world.Step();
  Expect(Read(), false, false, false, 0);
}

TEST(Input, ATapInsideOneFrameShowsBothEdges) {
  testsupport::World world;
  ScriptedPointer finger(world.GetEngine());
  world.Step();
  finger.Press({5, 5});
  finger.Release({5, 5});
  world.Step();
  Expect(Read(), true, false, true, 0);
}

TEST(Input, ATouchScreenReportsItsOwnCount) {
  testsupport::World world;
  Input::Get().PushTouchCount(2);
  Input::Get().PushPress({1, 1});
  world.Step();
  // Only one press was pushed, so a count of two shows that the reported number is used and not
  // the one derived from the pointer.
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST(Input, KeysShowTheFrameTheyWentDownAndStayHeldUntilTheyGoUp) {
  testsupport::World world;
  Input& input = Input::Get();
  input.PushKeyDown(Key::Left);
  input.PushKeyDown(Key::Space);
  input.PushKeyUp(Key::Space);  // a press and a release inside one frame
  world.Step();
  // Keys appear in the order they were pressed, and Space stays listed although it was released
  // before the frame began.
  EXPECT_EQ(Input::KeysDown(), (std::vector<Key>{Key::Left, Key::Space}));
  EXPECT_TRUE(Input::KeyHeld(Key::Left));
  EXPECT_FALSE(Input::KeyHeld(Key::Space));
  input.PushKeyDown(Key::Left);  // the window system's repeat of a held key
  world.Step();
  EXPECT_FALSE(Input::KeyDown(Key::Left));
  EXPECT_TRUE(Input::KeyHeld(Key::Left));
  input.PushKeyUp(Key::Left);
  world.Step();
  EXPECT_FALSE(Input::KeyHeld(Key::Left));
  EXPECT_TRUE(Input::KeysDown().empty());
}

TEST(Input, TheWheelAddsUpItsNotchesForOneFrameAndMovesThePointer) {
  testsupport::World world;
  Input::Get().PushWheel({30, 40}, 2);
  Input::Get().PushWheel({30, 40}, -3);
  world.Step();
  // The two pushes in one frame are summed: 2 and -3 give -1.
  EXPECT_EQ(Input::WheelSteps(), -1);
  EXPECT_EQ(Input::PointerPosition(), (Vector2{30, 40}));
  world.Step();
  EXPECT_EQ(Input::WheelSteps(), 0);
}

TEST(Input, LosingTheFocusShowsForOneFrameAndLetsGoOfTheHeldKeys) {
  testsupport::World world;
  Input::Get().PushKeyDown(Key::Right);
  world.Step();
  Input::Get().PushFocusLost();
  world.Step();
  EXPECT_TRUE(Input::FocusLost());
  // No key-up was ever pushed for this key. The window may not hear of a release that happens
  // elsewhere, so without this the key would stay held.
  EXPECT_FALSE(Input::KeyHeld(Key::Right));
  world.Step();
  EXPECT_FALSE(Input::FocusLost());
}
