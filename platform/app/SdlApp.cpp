// The window, its GL context and the frame loop around Engine::Step.
#include "platform/app/SdlApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/app/FramePacer.h"
#include "platform/app/Rooms.h"
#include "platform/app/SdlGamepad.h"
#include "platform/app/SdlGlAttributes.h"
#include "platform/app/SdlKeys.h"
#include "platform/app/SdlPointer.h"
#include "platform/audio/SdlAudioOpening.h"
#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/GlBackend.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Prefs.h"

namespace platform {
namespace {

// Opens an SDL window with an OpenGL context and runs the engine in it frame by frame. Open
// creates window and context first, because the constructor gives the engine a backend that draws
// into them. Each StepFrame handles events, refits the screen, steps the engine, swaps buffers
// and, unless vsync or a fixed step makes it needless, sleeps out the frame. While paused it steps
// nothing and waits up to this long for an event instead of spinning. Shutdown goes the other way:
// engine, context, window.
constexpr int kPausedWaitMs = 50;

// A missing or damaged icon file leaves the system's default icon (the codec logs the fault).
void SetWindowIcon(SDL_Window* window, const std::string& file) {
  std::optional<std::vector<uint8_t>> bytes = file.empty() ? std::nullopt : ReadFileBytes(file);
  if (!bytes) return;
  auto texture = PngCodec::Decode(*bytes, file);
  if (!texture) return;
  // Textures keep the bottom row first; the window system wants the top row first.
  const int w = texture->Width(), h = texture->Height();
  std::vector<uint8_t> rows(texture->Pixels().size());
  // Row 0 of a 4-row image lands in row 3; each row is w * 4 bytes, four per pixel.
  for (int y = 0; y < h; ++y) {
    std::copy_n(texture->Pixels().begin() + static_cast<std::ptrdiff_t>(y) * w * 4, w * 4,
                rows.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w * 4);
  }
  // The surface borrows the memory of `rows` instead of copying it, so the vector has to outlive
  // the surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  SDL_Keycode sym = key.keysym.sym;
  return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

// A kept placement is used only where it still shows on a display.
std::optional<WindowPlacement> KeptPlacement(const std::string& file) {
  std::optional<WindowPlacement> kept = file.empty() ? std::nullopt : WindowPlacementFile::Read(file);
  if (!kept) return std::nullopt;
  SDL_Rect window{kept->x, kept->y, kept->width, kept->height}, display{};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
    if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_HasIntersection(&window, &display)) return kept;
  Log::Message("The window's kept place is on no display now; it opens at its default place");
  return std::nullopt;
}

ScreenFit::Size UsableDisplay() {
  SDL_Rect usable{};
  // On failure the size is 0 x 0, which WindowSize answers with the design's own size.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
  return {usable.w, usable.h};
}

}  // namespace

struct SdlApp::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GlBackend* backend = nullptr;  // owned by the engine's renderer
  SdlPointer pointer;
  std::optional<SdlGamepad> pads;  // closed before the subsystem goes
  std::optional<SdlAudioOpening> audio;  // the sound card, opening while the window comes up
  FramePacer pacer;
  bool vsync = false;
  int refreshRate = 0;  // of the window's display; 0 when unknown

  // Waiting for the display's refresh already keeps to the rate: sleeping on top of it would
  // now and then miss a refresh and halve the rate for a frame.
  bool VsyncKeepsTo(int fps) const { return vsync && refreshRate > 0 && refreshRate <= fps + 1; }

  ~Sdl() {
    audio.reset();
    if (pads) {
      pads.reset();
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

std::unique_ptr<SdlApp> SdlApp::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SdlApp> {
    if (error) *error = why;
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());
  auto sdl = std::make_unique<Sdl>();
  // Without pads (no joystick support here) the game still plays. A pad is read whether or not
  // the window has the focus: the pause panel a focus loss brings up is closed with it too.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    sdl->pads.emplace();
  else
    Log::Message(std::string("No game pads: ") + SDL_GetError());
  // The last subsystem the main thread starts itself: the audio one starts on a worker from here.
  sdl->audio.emplace();
  auto engine = std::make_unique<Engine>();
  InstallRooms(*engine);
  if (options.whileWindowOpens) options.whileWindowOpens(*engine);
  SetSdlGlAttributes();
  ScreenFit::Size size = ScreenFit::WindowSize(options.design, UsableDisplay());
  WindowPlacement place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
  if (std::optional<WindowPlacement> kept = KeptPlacement(options.placementFile)) place = *kept;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  sdl->window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
  if (!sdl->window) return fail(std::string("cannot open a window: ") + SDL_GetError());
  SetWindowIcon(sdl->window, options.icon);
  sdl->context = SDL_GL_CreateContext(sdl->window);
  if (!sdl->context) return fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
  sdl->vsync = SDL_GL_SetSwapInterval(options.fixedStep > 0 ? 0 : 1) == 0 && options.fixedStep <= 0;
  if (!sdl->vsync && options.fixedStep <= 0) Log::Message("No vsync here; frames are paced by the clock alone");
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(sdl->window)), &mode) == 0)
    sdl->refreshRate = mode.refresh_rate;
  try {
    return std::unique_ptr<SdlApp>(new SdlApp(options, std::move(sdl), std::move(engine)));
  } catch (const std::exception& e) {
    return fail(std::string("cannot draw with OpenGL: ") + e.what());
  }
}

SdlApp::SdlApp(const WindowOptions& options, std::unique_ptr<Sdl> sdl, std::unique_ptr<Engine> engine)
    : sdl_(std::move(sdl)),
      engine_(std::move(engine)),
      design_(options.design),
      fixedStep_(options.fixedStep),
      placementFile_(options.placementFile),
      reportFocusLoss_(options.reportFocusLoss) {
  auto backend = std::make_unique<GlBackend>();
  sdl_->backend = backend.get();
  engine_->Service<Renderer>().SetBackend(std::move(backend));
  FitScreen();
}

SdlApp::~SdlApp() {
  if (!placementFile_.empty())
    WindowPlacementFile::Write(placementFile_, Fullscreen() ? windowed_ : CurrentPlacement());
  engine_.reset();  // with the context still current: GPU copies go, the preferences are written
  sdl_.reset();
}

unsigned SdlApp::WindowId() const { return SDL_GetWindowID(sdl_->window); }
SDL_Window* SdlApp::NativeWindow() const { return sdl_->window; }

bool SdlApp::Paused() const {
  return (focusLost_ && framesUnfocused_ >= kFramesAfterFocusLoss) ||
         (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlApp::SetWindowSize(int width, int height) {
  SDL_SetWindowSize(sdl_->window, width, height);
  FitScreen();
}

void SdlApp::ToggleFullscreen() {
  bool toFullscreen = !Fullscreen();
  if (toFullscreen) windowed_ = CurrentPlacement();
  if (SDL_SetWindowFullscreen(sdl_->window, toFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("Cannot change to or from fullscreen: ") + SDL_GetError());
  // Not every window system gives the window back as it was (X without a window manager).
  if (!toFullscreen) {
    SDL_SetWindowSize(sdl_->window, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(sdl_->window, windowed_.x, windowed_.y);
  }
  FitScreen();
}

bool SdlApp::Fullscreen() const { return (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN) != 0; }

WindowPlacement SdlApp::CurrentPlacement() const {
  WindowPlacement p;
  SDL_GetWindowPosition(sdl_->window, &p.x, &p.y);
  SDL_GetWindowSize(sdl_->window, &p.width, &p.height);
  return p;
}

int SdlApp::FrameRate() const {
  int fps = Device::TargetFrameRate();
  return fps > 0 ? fps : kDefaultFrameRate;
}

// Drawable pixels and window units differ on high-density displays, such as a 540 x 960 window
// with a 1080 x 1920 drawable, so the pointer mapping gets both sizes.
void SdlApp::FitScreen() {
  int drawableWidth = 0, drawableHeight = 0, windowWidth = 0, windowHeight = 0;
  SDL_GL_GetDrawableSize(sdl_->window, &drawableWidth, &drawableHeight);
  SDL_GetWindowSize(sdl_->window, &windowWidth, &windowHeight);
  drawable_ = {drawableWidth, drawableHeight};
  area_ = ScreenFit::Letterbox(drawable_, design_);
  sdl_->backend->SetScreenArea(drawableWidth, drawableHeight, area_);
  sdl_->pointer.SetMapping(windowWidth, windowHeight, drawableWidth, drawableHeight, area_);
  int width = static_cast<int>(area_.width), height = static_cast<int>(area_.height);
  // This runs on every pump, so the device is told only when the letterboxed size really changed.
  if (Device::ScreenWidth() != width || Device::ScreenHeight() != height) Device::SetScreenSize(width, height);
}

void SdlApp::HandleEvent(const SDL_Event& e) {
  if (eventFilter_ && eventFilter_(e)) return;
  Input& input = engine_->Service<Input>();
  if (e.type == SDL_QUIT) {
    engine_->RequestQuit();
  } else if (e.type == SDL_WINDOWEVENT && e.window.windowID == WindowId()) {
    HandleWindowEvent(e);
  } else if (e.type == SDL_KEYDOWN && IsFullscreenKey(e.key)) {
    if (!e.key.repeat) ToggleFullscreen();
  } else if (sdl_->pads && sdl_->pads->Handle(e, input)) {
    // a pad's buttons count even while the window has no focus: the player holds the pad
  } else if (!Paused() && !focusLost_) {
    if (!sdl_->pointer.Handle(e, input)) SdlKeys::Handle(e, input);
  }
}

void SdlApp::HandleWindowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focusLost_ = true;
      framesUnfocused_ = 0;
      if (reportFocusLoss_) engine_->Service<Input>().PushFocusLost();
      // A phone may end an app it has sent to the background without a word.
      engine_->Service<Prefs>().Flush();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
    case SDL_WINDOWEVENT_CLOSE: engine_->RequestQuit(); break;
    default: break;
  }
}

// Waiting takes the event it woke for (a peek would leave SDL's poll marker in front of the
// events that come after it).
void SdlApp::PumpEvents(int waitMs) {
  SDL_Event e;
  if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) HandleEvent(e);
  while (SDL_PollEvent(&e)) HandleEvent(e);
  // Refitting after every pump catches a size change before the next step, whichever event brought
  // it.
  FitScreen();
}

SdlApp::FrameResult SdlApp::StepFrame(std::optional<FrameImage>* capture) {
  PumpEvents(Paused() ? kPausedWaitMs : 0);
  if (engine_->QuitRequested()) return FrameResult::Quit;
  if (Paused()) {
    sdl_->pacer.Restart();
    return FrameResult::Paused;
  }
  int fps = FrameRate();
  engine_->Step(fixedStep_ > 0 ? fixedStep_ : sdl_->pacer.BeginFrame(fps));
  if (focusLost_) ++framesUnfocused_;
  if (capture) *capture = engine_->Service<Renderer>().CaptureFrame();
  SDL_GL_SwapWindow(sdl_->window);
  if (fixedStep_ <= 0 && !unpaced_ && !sdl_->VsyncKeepsTo(fps)) sdl_->pacer.WaitForFrameEnd(fps);
  return FrameResult::Ran;
}

void SdlApp::SetUnpaced(bool unpaced) {
  if (unpaced == unpaced_) return;
  unpaced_ = unpaced;
  if (sdl_->vsync) SDL_GL_SetSwapInterval(unpaced ? 0 : 1);
}

// A paused frame answers true so the caller keeps looping; a quit requested during the step
// answers false at once.
bool SdlApp::Frame() { return StepFrame(nullptr) != FrameResult::Quit && !engine_->QuitRequested(); }

std::optional<FrameImage> SdlApp::FrameAndCapture() {
  std::optional<FrameImage> image;
  // The image stays empty when the app is paused or quitting.
  StepFrame(&image);
  return image;
}

long SdlApp::Run(long maxFrames) {
  long frames = 0;
  while (maxFrames < 0 || frames < maxFrames) {
    FrameResult result = StepFrame(nullptr);
    // Paused rounds are not counted, so a limit of 10 means 10 engine steps however long the
    // pause; the step that asks to quit still counts.
    if (result == FrameResult::Ran) ++frames;
    if (result == FrameResult::Quit || engine_->QuitRequested()) break;
  }
  return frames;
}

}  // namespace platform
