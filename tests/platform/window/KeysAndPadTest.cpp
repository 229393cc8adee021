// The window's keyboard, mouse wheel and game pads as the engine's keys and wheel: SDL events
// pushed into a real window's queue, and a pad attached as SDL's virtual joystick, read through
// the frame loop.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/input/Input.h"
#include "tests/platform/window/WindowFixture.h"
#include "tests/support/VirtualPad.h"

namespace windowtest {
namespace {

using namespace platform;

// Feeds SDL events and virtual pad changes to the window, runs a frame, and then reads the
// engine's Input state. An event has no effect on Input until app->Frame() has run, so a frame
// stands between every change and its check. KeysDown lists the keys that went down in the latest
// frame, while KeyHeld stays true until the release. Pad tests use a fixture that attaches the pad
// after the window is up and runs a frame after each change. A failed push is reported but returns
// only from this helper, so the calling test goes on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Starts from a zeroed event and keeps the state field in step with the type, as SDL does for real
// keys.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  return e;
}

TEST_F(WindowTest, TheGameKeysGoDownAndUpAsTheKeyboardSaysAndOtherKeysAreLeftAlone) {
  struct Case {
    SDL_Keycode sym;
    Key key;
  };
  // Different keys may stand for one engine key: Return and keypad Enter both give Enter, and the
  // digits come from the main row or the keypad.
  const Case cases[] = {
      {SDLK_1, Key::Digit1},     {SDLK_KP_2, Key::Digit2},    {SDLK_3, Key::Digit3},      {SDLK_SPACE, Key::Space},
      {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},
      {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
      {SDLK_p, Key::P}};
  for (const Case& c : cases) {
    Push(KeyEvent(SDL_KEYDOWN, c.sym));
    app->Frame();
    // Comparing the whole list also catches an extra key going down with the expected one.
    EXPECT_EQ(Input::KeysDown(), std::vector<Key>{c.key}) << SDL_GetKeyName(c.sym);
    Push(KeyEvent(SDL_KEYDOWN, c.sym, true));  // the keyboard's own repeat
    app->Frame();
    // A repeat is no new press, so the list is empty while the key still counts as held.
    EXPECT_TRUE(Input::KeysDown().empty()) << SDL_GetKeyName(c.sym);
    EXPECT_TRUE(Input::KeyHeld(c.key));
    Push(KeyEvent(SDL_KEYUP, c.sym));
    app->Frame();
    EXPECT_FALSE(Input::KeyHeld(c.key)) << SDL_GetKeyName(c.sym);
  }
  // A key outside the table must not show up as any engine key.
  Push(KeyEvent(SDL_KEYDOWN, SDLK_a));
  app->Frame();
  EXPECT_TRUE(Input::KeysDown().empty());
}

TEST_F(WindowTest, TheMouseWheelIsTheWheelAtThePointerInGameScreenPixels) {
  // Wider than the tall game screen, so the game area starts some way in from the left and its
  // offset has to be taken off.
  app->SetWindowSize(800, 600);
  app->Frame();
  Rect area = app->ScreenArea();
  ScreenFit::Size d = app->DrawableSize();
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 2;
  e.wheel.mouseX = static_cast<int>(area.x) + 10;
  e.wheel.mouseY = 20;
  Push(e);
  e.wheel.y = 1;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling says the other way
  // Two steps from the first event and one reversed from this one: 2 - 1 = 1. Push takes its event
  // by value, so the same variable can be changed and sent again.
  Push(e);
  app->Frame();
  EXPECT_EQ(Input::WheelSteps(), 1);
  // x counts from the game area's left edge, so area.x + 10 becomes 10. SDL counts y from the top
  // and the engine from the bottom, so 20 becomes height - 20.
  EXPECT_EQ(Input::PointerPosition(), Vector2(10, static_cast<float>(d.height - 20)));
}

// A pad attached to the window.
class PadTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The base set-up can end without a window, and the frame below needs one.
    if (!app) return;
    pad = std::make_unique<testsupport::VirtualPad>();
    ASSERT_EQ(pad->Error(), "");
    app->Frame();  // the pad arrives
  }
  void TearDown() override {
    // Detaches the pad before the base class takes the window down, the reverse of the set-up
    // order.
    pad.reset();
    WindowTest::TearDown();
  }
  // Changes the pad and runs the frame that carries the change to Input, so callers can check at
  // once.
  void Button(SDL_GameControllerButton b, bool down) {
    pad->Button(b, down);
    app->Frame();
  }
  void Axis(SDL_GameControllerAxis a, Sint16 value) {
    pad->Axis(a, value);
    app->Frame();
  }

  std::unique_ptr<testsupport::VirtualPad> pad;
};

TEST_F(PadTest, FaceButtonsShouldersAndTheDPadPressTheKeysTheyStandFor) {
  struct Case {
    SDL_GameControllerButton button;
    Key key;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, Key::Enter},
      {SDL_CONTROLLER_BUTTON_B, Key::Escape},
      {SDL_CONTROLLER_BUTTON_X, Key::Digit1},
      {SDL_CONTROLLER_BUTTON_Y, Key::Digit2},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Digit3},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Tab},
      {SDL_CONTROLLER_BUTTON_START, Key::P},
      {SDL_CONTROLLER_BUTTON_BACK, Key::Escape},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
  };
  // Each button is let go before the next is pressed; B and Back share Escape, so a key left held
  // would blur the later case.
  for (const Case& c : cases) {
    Button(c.button, true);
    EXPECT_EQ(Input::KeysDown(), std::vector<Key>{c.key}) << SDL_GameControllerGetStringForButton(c.button);
    EXPECT_TRUE(Input::KeyHeld(c.key));
    Button(c.button, false);
    EXPECT_FALSE(Input::KeyHeld(c.key)) << SDL_GameControllerGetStringForButton(c.button);
  }
}

TEST_F(PadTest, TheLeftStickHoldsAnArrowPastHalfItsTravelAndLetsGoBelowAThird) {
  // Full travel is 32767, so 12000 is about 0.37 of it, between the two thresholds, and 20000 is
  // about 0.61. Coming from rest, 12000 presses nothing; coming back from 20000, the same value
  // keeps the arrow held. The gap stops a stick near one threshold from pressing and releasing
  // over and over.
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000);
  EXPECT_FALSE(Input::KeyHeld(Key::Right)) << "a stick resting a little off centre";
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_EQ(Input::KeysDown(), std::vector<Key>{Key::Right});
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000);
  EXPECT_TRUE(Input::KeyHeld(Key::Right)) << "between the thresholds it holds";
  // One frame has to release Right and press Left, though the stick was never read near its
  // centre.
  Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);  // straight over to the other side
  EXPECT_FALSE(Input::KeyHeld(Key::Right));
  EXPECT_TRUE(Input::KeyHeld(Key::Left));
  Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_FALSE(Input::KeyHeld(Key::Left));
  Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // SDL's y grows downwards
  EXPECT_TRUE(Input::KeyHeld(Key::Down));
}

TEST_F(PadTest, APadPulledOutLetsGoOfWhatItHeld) {
  // Holds a button and a stick direction together, since both kinds of held key have to be let go.
  Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  ASSERT_TRUE(Input::KeyHeld(Key::Up));
  ASSERT_TRUE(Input::KeyHeld(Key::Left));
  // The test sends no button release and no centred stick, so the keys can only come up through
  // the pad's removal.
  pad->Unplug();
  app->Frame();
  app->Frame();
  EXPECT_FALSE(Input::KeyHeld(Key::Up));
  EXPECT_FALSE(Input::KeyHeld(Key::Left));
}

}  // namespace
}  // namespace windowtest
