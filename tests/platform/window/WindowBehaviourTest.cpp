// The window runner: letterboxing on resize, pointer and touch mapping, pausing while the window
// is away, closing, the preference store written on the way out, and what starts while the window
// comes up: the first screen's loads, and the sound card.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>

#include "platform/app/ScreenFit.h"
#include "platform/assets/ResourceStore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioOpening.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Font.h"
#include "tests/platform/window/WindowFixture.h"
#include "tests/support/World.h"

namespace windowtest {
namespace {

using namespace platform;

TEST(ScreenFit, LetterboxKeepsTheDesignShapeCentred) {
  struct Case {
    ScreenFit::Size drawable;
    Rect expected;
  };
  const Case cases[] = {
      {{750, 1334}, {0, 0, 750, 1334}},   {{375, 667}, {0, 0, 375, 667}},      {{1000, 1334}, {125, 0, 750, 1334}},
      {{750, 2000}, {0, 333, 750, 1334}}, {{1920, 1080}, {656, 0, 607, 1080}}, {{1, 1}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenFit::Letterbox(c.drawable, {750, 1334}), c.expected);
  EXPECT_EQ(ScreenFit::Letterbox({0, 0}, {750, 1334}), Rect(0, 0, 1, 1));
}

TEST(ScreenFit, WindowShrinksToFitTheDisplayOnlyWhenItMust) {
  ScreenFit::Size fitted = ScreenFit::WindowSize({750, 1334}, {1920, 1080});
  // 972 is nine tenths of 1080, and the width follows from the design shape: 972 * 750 / 1334 is
  // about 546.
  EXPECT_EQ(fitted.height, 972);
  EXPECT_EQ(fitted.width, 546);
  ScreenFit::Size roomy = ScreenFit::WindowSize({750, 1334}, {3840, 2160});
  EXPECT_EQ(roomy.width, 750);
  EXPECT_EQ(roomy.height, 1334);
}

void ExpectLetterboxed(SdlApp& app) {
  ScreenFit::Size d = app.DrawableSize();
  Rect area = app.ScreenArea();
  // The tolerance shrinks with the height, which allows the width to be up to two pixels off.
  EXPECT_NEAR(area.width / area.height, 750.0f / 1334.0f, 2.0f / area.height);
  // The area must reach the full drawable in at least one direction, or it would be smaller than
  // it could be.
  EXPECT_TRUE(area.width == static_cast<float>(d.width) || area.height == static_cast<float>(d.height));
  // An odd number of pixels left over cannot be split evenly, hence the tolerance of one.
  EXPECT_NEAR(area.x * 2 + area.width, static_cast<float>(d.width), 1.0f);  // centred
  EXPECT_NEAR(area.y * 2 + area.height, static_cast<float>(d.height), 1.0f);
  // The game is told the size of the letterboxed area, not that of the window.
  EXPECT_EQ(Device::ScreenWidth(), static_cast<int>(area.width));
  EXPECT_EQ(Device::ScreenHeight(), static_cast<int>(area.height));
}

TEST_F(WindowTest, AResizedWindowKeepsTheDesignLetterboxed) {
  SceneObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
  app->Frame();
  ExpectLetterboxed(*app);
  // Wide, tall and square, so that the bars come at the sides as well as above and below.
  for (auto [w, h] : {std::pair{900, 500}, {300, 900}, {640, 640}}) {
    app->SetWindowSize(w, h);
    app->Frame();
    ExpectLetterboxed(*app);
    std::optional<FrameImage> image = app->FrameAndCapture();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, static_cast<int>(app->ScreenArea().width));
    EXPECT_EQ(image->height, static_cast<int>(app->ScreenArea().height));
    EXPECT_TRUE(Near(At(*image, 0, 0), {0.5f, 0.5f, 0.5f}));  // the game screen's own corner
  }
}

// SDL copies the event into its queue, so the address of a parameter will do. A failed ASSERT here
// leaves only this helper, and the test goes on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  // An ordinary mouse: SDL gives the mouse events it makes up from touches a special id instead.
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, where the mouse has pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST_F(WindowTest, MouseAndFingersBecomeThePointerInGameScreenPixelsFromTheBottomLeft) {
  app->SetWindowSize(800, 600);  // wide: bars left and right
  app->Frame();
  Rect area = app->ScreenArea();
  ScreenFit::Size d = app->DrawableSize();
  ASSERT_GT(area.x, 0);
  // a click 10 px right of the bar, 20 px below the window's top
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(area.x) + 10, 20));
  app->Frame();
  EXPECT_TRUE(Input::PointerDown());
  // The bar's width comes off x, and y is turned over because SDL counts down from the top: with a
  // height of 600, 20 becomes 580.
  EXPECT_EQ(Input::PointerPosition(), Vector2(10, static_cast<float>(d.height - 20)));
  EXPECT_EQ(Input::TouchCount(), 1);
  Push(MouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(area.x) + 10, 20));
  app->Frame();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_EQ(Input::TouchCount(), 0);

  Push(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  Push(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));  // a second finger only counts
  app->Frame();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::TouchCount(), 2);
  // The pointer stays with the first finger, at half the window less the bar. The second, at 0.9,
  // would put it far to the right.
  EXPECT_NEAR(Input::PointerPosition().x, d.width * 0.5f - area.x, 1);
  EXPECT_NEAR(Input::PointerPosition().y, d.height * 0.5f, 1);
  Push(Finger(SDL_FINGERUP, 2, 0.9f, 0.9f));
  app->Frame();
  // Lifting the second finger lowers the count but must not release the pointer.
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::TouchCount(), 1);
  Push(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  app->Frame();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_EQ(Input::TouchCount(), 0);
}

SDL_Event WindowEvent(SdlApp& app, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // The event carries the id of the app's own window, as a real one would.
  e.window.windowID = app.WindowId();
  e.window.event = what;
  return e;
}

TEST_F(WindowTest, AFocusLossReachesTheGameThenFramesStopUntilTheFocusComesBack) {
  app->Run(3);
  long frame = Time::FrameCount();
  Push(WindowEvent(*app, SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(app->Frame());
  EXPECT_TRUE(Input::FocusLost()) << "the game hears of it in the next frame, to show its pause";
  for (int i = 0; i < SdlApp::kFramesAfterFocusLoss + 5; ++i) EXPECT_TRUE(app->Frame());
  EXPECT_TRUE(app->Paused());
  EXPECT_EQ(Time::FrameCount(), frame + SdlApp::kFramesAfterFocusLoss);
  Push(WindowEvent(*app, SDL_WINDOWEVENT_FOCUS_GAINED));
  app->Frame();
  EXPECT_FALSE(app->Paused());
  EXPECT_EQ(Time::FrameCount(), frame + SdlApp::kFramesAfterFocusLoss + 1);
  EXPECT_LT(Time::UnscaledDeltaTime(), 0.1f);  // the pause is not one long frame
}

// Only a lower bound, and on average: a loaded machine may run slower, and a frame after a late
// one is shortened to keep the schedule, but the frames never run ahead of it.
TEST_F(WindowTest, FramesKeepToTheTargetFrameRate) {
  Device::SetTargetFrameRate(30);
  // Two frames for the new rate to settle before the clock is read.
  app->Run(2);
  double start = Time::RealtimeSinceStartup();
  app->Run(15);
  // Fifteen frames at 30 a second take 0.5 s, and half a frame is allowed for where the measuring
  // starts.
  EXPECT_GE(Time::RealtimeSinceStartup() - start, 14.5 / 30);
}

// At one frame a second two paced frames take a second at least; unpaced, none waits for the
// frame clock.
TEST_F(WindowTest, UnpacedFramesWaitForNoFrameClockAndPacedOnesDoAgainAfter) {
  Device::SetTargetFrameRate(1);
  app->SetUnpaced(true);
  double start = Time::RealtimeSinceStartup();
  app->Run(3);
  EXPECT_LT(Time::RealtimeSinceStartup() - start, 1.5);
  app->SetUnpaced(false);
  start = Time::RealtimeSinceStartup();
  app->Run(2);
  EXPECT_GE(Time::RealtimeSinceStartup() - start, 0.9);
}

TEST_F(WindowTest, ClosingTheWindowQuitsAndRunReturns) {
  Push(WindowEvent(*app, SDL_WINDOWEVENT_CLOSE));
  EXPECT_EQ(app->Run(1000), 0);
  // Tells a real quit from a run that simply used up its 1000 frames.
  EXPECT_TRUE(app->GetEngine().QuitRequested());
}

// Changed after the last frame ran: only the flush on focus loss, or on quit, puts it on disk.
TEST_F(WindowTest, LosingFocusAndQuittingWriteThePreferenceStore) {
  std::string folder = testsupport::MakeTempFolder("doorrace-window-");
  // The fixture's app is closed before the folder changes and a new one opened after, so the new
  // app works with the temporary folder from its start.
  app.reset();
  Paths::SetPersistentFolder(folder);
  std::string error;
  app = SdlApp::Open(options, &error);
  ASSERT_TRUE(app) << error;
  // Reads the file anew at each call. A missing file gives an empty string, so the check fails
  // with its message.
  auto saved = [&] {
    std::ifstream in(std::filesystem::path(folder) / Prefs::kFileName);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  app->Frame();
  Prefs::SetInt("Level_Index_Key", 7);
  Push(WindowEvent(*app, SDL_WINDOWEVENT_FOCUS_LOST));
  app->Frame();
  EXPECT_NE(saved().find("\"Level_Index_Key\": 7"), std::string::npos) << "on disk as the focus went";
  // Set after the write on focus loss, so an 8 on disk can only come from quitting.
  Prefs::SetInt("Level_Index_Key", 8);
  Push(SDL_Event{.type = SDL_QUIT});
  EXPECT_FALSE(app->Frame());
  // The app is closed before the file is read, so a write made while closing counts too.
  app.reset();
  EXPECT_NE(saved().find("\"Level_Index_Key\": 8"), std::string::npos);
  Paths::Reset();
  std::filesystem::remove_all(folder);
}

// The hook runs on the new engine before there is a window to draw in; what it starts is answered
// in the first frames.
TEST_F(WindowTest, LoadsStartedWhileTheWindowOpensAreAnsweredInTheFirstFrames) {
  app.reset();
  std::shared_ptr<AssetRequest<Font>> font;
  bool drawable = true;
  options.whileWindowOpens = [&](Engine& engine) {
    drawable = SDL_GL_GetCurrentContext() != nullptr;
    font = engine.Service<ResourceStore>().LoadAsync<Font>("Fonts/DejaVuSans");
  };
  std::string error;
  app = SdlApp::Open(options, &error);
  ASSERT_TRUE(app) << error;
  EXPECT_FALSE(drawable);
  ASSERT_TRUE(font);
  for (int frame = 0; frame < 300 && !font->IsDone(); ++frame) app->Frame();
  ASSERT_TRUE(font->IsDone());
  EXPECT_TRUE(font->Asset());
}

// The first sound of the window's engine plays on the device opened as the window came up (none
// is left to take after it), and a clip readied before finds its samples converted for the mix.
TEST_F(WindowTest, TheFirstSoundPlaysOnTheDeviceOpenedWithTheWindowWithItsClipConvertedAhead) {
  app.reset();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  app = SdlApp::Open(options, &error);
  ASSERT_TRUE(app) << error;
  auto music = std::make_shared<AudioClip>("music", 1, 22050, std::vector<int16_t>(22050, 1000));
  AudioSystem::Prepare(music);
  AudioSystem& audio = app->GetEngine().Service<AudioSystem>();
  audio.Backend();
  unsetenv("SDL_AUDIODRIVER");
  if (!audio.HasDevice()) GTEST_SKIP() << "no dummy audio device";
  std::string why;
  EXPECT_FALSE(SdlAudioOpening::Take(why, nullptr).has_value());
  auto converted = [&] { return music->DeviceData([] { return std::shared_ptr<void>(); }) != nullptr; };
  for (int i = 0; i < 200 && !converted(); ++i) SDL_Delay(10);
  EXPECT_TRUE(converted());
}

}  // namespace
}  // namespace windowtest
