// The runner of the web build: the page's canvas with a WebGL2 context, the game's portrait
// screen letterboxed inside it at the device's pixel ratio (capped: a phone's third pixel costs
// more than it shows), touches and the mouse as the pointer, the keyboard and the wheel as on the
// desktop, and the page's hide and leave as a lost focus and the moment to put the saves into
// the browser's storage. The page's animation frame drives the frames (see Frame). Browser-only;
// the desktop has SdlApp.
#pragma once
#include <memory>
#include <string>

#include "platform/app/ScreenFit.h"
#include "platform/core/Engine.h"
#include "platform/math/Rect.h"

namespace platform {

struct WebAppOptions {
  ScreenFit::Size design{750, 1334};
  std::string canvas = "#canvas";  // the CSS selector of the page's canvas
  double maxPixelRatio = 2;        // device pixels per CSS pixel, at most
  bool reportFocusLoss = true;     // the page hidden or left for another window: the game hears it
};

class WebApp {
 public:
  // Makes the WebGL2 context and the engine (its rooms installed, drawing through it); nullptr,
  // with the reason in `error`, when the browser gives no WebGL2.
  static std::unique_ptr<WebApp> Open(const WebAppOptions& options, std::string* error = nullptr);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  Engine& GetEngine() { return *engine_; }
  // One frame of `seconds`; `draw` false runs it without drawing (a bot's run goes faster than
  // the page shows). Saves that reached the save folder go on to the browser's storage.
  void Frame(float seconds, bool draw = true);
  // The page is hidden (another tab, the phone's home screen): nothing to draw.
  bool Hidden() const { return hidden_; }
  // What the store holds goes to disk and on into the browser's storage, as the page is hidden
  // or left: a phone may end a hidden page without a word.
  void SaveToBrowser();
  // The game screen inside the canvas, in canvas pixels.
  Rect ScreenArea() const { return area_; }
  // A game-screen point (pixels, y up) as a point of the page (CSS pixels from the canvas's
  // top-left, y down).
  Vector2 PagePoint(Vector2 screenPoint) const;

 private:
  struct Canvas;
  WebApp(const WebAppOptions& options, std::unique_ptr<Canvas> canvas);
  void FitScreen();
  void FitSafeArea();
  void InstallEvents();
  void InstallKeyEvents();
  void LoseFocus();

  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Engine> engine_;
  WebAppOptions options_;
  ScreenFit::Size drawable_;
  Rect area_;
  bool hidden_ = false;
  uint64_t changeInBrowser_ = 0;  // the newest store change known to be in the browser's storage
};

}  // namespace platform
