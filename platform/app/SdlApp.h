// The windowed runner: an SDL2 window with an OpenGL 3.3 core context, the game's portrait
// screen letterboxed inside it (resizable, high-DPI: the screen the game sees is measured in
// drawable pixels), mouse and touch as the pointer, frames paced to the target frame rate with
// vsync where the driver has it. The keyboard's game keys and game pads come in as the engine's
// keys (SdlKeys.h, SdlGamepad.h), the mouse wheel as the pointer's wheel. Frames stop while the
// window is minimised, and a short while after it lost the focus: the loss goes to the game as
// input first, for it to show its pause panel before the picture stands still; losing focus also
// puts the preference store's newest state on disk. F11 and Alt+Enter toggle
// the desktop's fullscreen (the letterbox follows); the window's size and place can be kept
// between runs (WindowPlacement.h).
// Closing the window asks the engine to quit; the engine is destroyed before the context, so
// the preference store finishes writing and GPU copies are freed.
// Opening takes a good part of a start (the GL driver loads and links, the window system answers):
// the engine is made first, so that loads started before the window (whileWindowOpens) decode on
// workers meanwhile, and the sound card opens on a worker too (SdlAudioOpening.h).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/ScreenFit.h"
#include "platform/app/WindowPlacement.h"
#include "platform/core/Engine.h"
#include "platform/math/Rect.h"
#include "platform/render/RenderBackend.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

struct WindowOptions {
  ScreenFit::Size design{750, 1334};  // the screen's shape, and the window's size when it fits
  std::string title = "Door Race";
  bool hidden = false;  // never shown: it draws and reads back, but takes no focus (tests)
  std::string icon;     // a PNG for the window's icon; empty or unreadable: the system's own
  // Above 0: each frame advances the clocks by this many seconds and none waits for the frame
  // clock or vsync (a bot's run without a frame cap); 0: frames paced to the frame rate.
  float fixedStep = 0;
  // Where the window's size and place are kept between runs; empty: not kept.
  std::string placementFile;
  // Tell the game when the window loses the focus (a bot's run plays on regardless).
  bool reportFocusLoss = true;
  // Runs on the new engine before the window and its GL context are made (nothing can be drawn
  // yet): for starting the first screen's loads, which then decode on workers while they come up.
  std::function<void(Engine&)> whileWindowOpens;
};

class SdlApp {
 public:
  static constexpr int kDefaultFrameRate = 60;
  // Frames that still run after the focus went, for the game to answer the loss on screen.
  static constexpr int kFramesAfterFocusLoss = 30;

  // Opens the window and makes the engine (with its rooms installed and drawing through
  // OpenGL); nullptr, with the reason in `error`, when there is no display or no 3.3 context.
  static std::unique_ptr<SdlApp> Open(const WindowOptions& options, std::string* error = nullptr);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  Engine& GetEngine() { return *engine_; }

  // Handles the window's events, then (unless paused) runs one frame, shows it and waits out the
  // rest of the frame time. Answers false once the engine has been asked to quit.
  bool Frame();
  // Frames until quit or `maxFrames` frames ran (negative: no limit); answers the frames run.
  long Run(long maxFrames);
  // Runs one frame like Frame() and answers its pixels (the game screen, without letterbox),
  // read before it is shown; empty when paused.
  std::optional<FrameImage> FrameAndCapture();
  // While on, a frame is shown as soon as it is made and the next one starts at once, neither
  // waiting for the frame clock nor for vsync; the clocks still advance by the real time between
  // frames. For a start, whose loads should wait for nothing but themselves.
  void SetUnpaced(bool unpaced);

  bool Paused() const;
  // The game screen inside the drawable, in drawable pixels.
  Rect ScreenArea() const { return area_; }
  ScreenFit::Size DrawableSize() const { return drawable_; }
  // Resizes the window as a user would.
  void SetWindowSize(int width, int height);
  // The desktop's fullscreen and back to the window as it was (F11, Alt+Enter).
  void ToggleFullscreen();
  bool Fullscreen() const;
  unsigned WindowId() const;
  SDL_Window* NativeWindow() const;
  // Sees every window event first; one it answers true for goes no further (a debug overlay
  // takes its key and, while it has the mouse, the pointer).
  void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { eventFilter_ = std::move(filter); }

 private:
  struct Sdl;
  enum class FrameResult { Ran, Paused, Quit };
  SdlApp(const WindowOptions& options, std::unique_ptr<Sdl> sdl, std::unique_ptr<Engine> engine);
  void PumpEvents(int waitMs);
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void FitScreen();
  FrameResult StepFrame(std::optional<FrameImage>* capture);
  int FrameRate() const;
  WindowPlacement CurrentPlacement() const;

  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<Engine> engine_;
  ScreenFit::Size design_;
  float fixedStep_ = 0;
  bool unpaced_ = false;
  ScreenFit::Size drawable_;
  Rect area_;
  bool focusLost_ = false;
  int framesUnfocused_ = 0;
  std::string placementFile_;
  bool reportFocusLoss_ = true;
  WindowPlacement windowed_;  // the window before it went fullscreen
  std::function<bool(const SDL_Event&)> eventFilter_;
};

}  // namespace platform
