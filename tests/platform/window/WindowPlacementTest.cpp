// The window on the desktop: F11 and Alt+Enter toggle fullscreen with the design letterboxed and
// back to the window as it was; the window's size and place are kept between runs, unless the
// kept place shows on no display or the file is damaged.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "platform/app/WindowPlacement.h"
#include "tests/platform/window/WindowFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace windowtest {
namespace {

using namespace platform;

SDL_Event Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

void PressAndRun(SdlApp& app, SDL_Event e) {
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  for (int i = 0; i < 5; ++i) app.Frame();  // the window system answers within a few frames
}

void ExpectDesignLetterboxed(SdlApp& app) {
  ScreenFit::Size d = app.DrawableSize();
  Rect area = app.ScreenArea();
  EXPECT_NEAR(area.width / area.height, 750.0f / 1334.0f, 2.0f / area.height);
  EXPECT_TRUE(area.width == static_cast<float>(d.width) || area.height == static_cast<float>(d.height));
  EXPECT_EQ(Device::ScreenWidth(), static_cast<int>(area.width));
}

class WindowPlacementTest : public WindowTest {
 protected:
  // A shown window: fullscreen applies to a window on the screen only. Each window test has a
  // display of its own, so taking the focus there disturbs no other test.
  void Reopen(bool hidden) {
    app.reset();
    options.hidden = hidden;
    std::string error;
    app = SdlApp::Open(options, &error);
    ASSERT_TRUE(app) << error;
  }
  WindowPlacement Placement() const {
    WindowPlacement p;
    SDL_GetWindowPosition(app->NativeWindow(), &p.x, &p.y);
    SDL_GetWindowSize(app->NativeWindow(), &p.width, &p.height);
    return p;
  }
  testsupport::TempFolder folder_;
};

TEST_F(WindowPlacementTest, F11AndAltEnterToggleFullscreenWithTheLetterboxHeld) {
  Reopen(false);
  app->SetWindowSize(500, 700);
  app->Frame();
  ScreenFit::Size windowed = app->DrawableSize();
  PressAndRun(*app, Key(SDLK_F11));
  EXPECT_TRUE(app->Fullscreen());
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
  EXPECT_EQ(app->DrawableSize().width, display.w) << "fullscreen covers the display";
  ExpectDesignLetterboxed(*app);
  PressAndRun(*app, Key(SDLK_RETURN, KMOD_LALT));
  EXPECT_FALSE(app->Fullscreen());
  EXPECT_EQ(app->DrawableSize().width, windowed.width) << "back to the window as it was";
  ExpectDesignLetterboxed(*app);
  PressAndRun(*app, Key(SDLK_RETURN));
  EXPECT_FALSE(app->Fullscreen()) << "Enter alone is the game's";
}

TEST_F(WindowPlacementTest, TheWindowOpensWhereAndAsLargeAsItWasLeft) {
  options.placementFile = folder_.Path() + "/" + WindowPlacementFile::kFileName;
  Reopen(true);
  app->SetWindowSize(600, 900);
  SDL_SetWindowPosition(app->NativeWindow(), 30, 40);
  app->Frame();
  Reopen(true);
  WindowPlacement p = Placement();
  EXPECT_EQ(p.width, 600);
  EXPECT_EQ(p.height, 900);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  ExpectDesignLetterboxed(*app);
}

TEST_F(WindowPlacementTest, APlaceOnNoDisplayOrADamagedFileOpensAtTheDefault) {
  Reopen(true);
  const WindowPlacement standard = Placement();
  options.placementFile = folder_.Path() + "/" + WindowPlacementFile::kFileName;
  for (const char* kept : {R"({"x": 9000, "y": 9000, "width": 600, "height": 900})",
                           R"({"x": 0, "y": 0, "width": -5, "height": 900})", R"({"x": 0, "y": 0)", "[]"}) {
    app.reset();  // it keeps its own place on the way out: write the case after
    folder_.Write(WindowPlacementFile::kFileName, kept);
    Reopen(true);
    EXPECT_EQ(Placement().width, standard.width) << kept;
    EXPECT_EQ(Placement().height, standard.height) << kept;
  }
}

}  // namespace
}  // namespace windowtest
