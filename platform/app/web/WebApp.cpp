// The canvas, its WebGL2 context, the page's events and the frame around Engine::Step.
#include "platform/app/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/app/Rooms.h"
#include "platform/app/web/UiProbe.h"
#include "platform/app/web/WebKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Prefs.h"

namespace platform {
namespace {

// The page's safe-area insets (env(safe-area-inset-*), which the page copies into CSS variables
// on its root element), in CSS pixels: top, right, bottom, left.
EM_JS(double, SafeAreaInset, (int side), {
  var names = ['--safe-top', '--safe-right', '--safe-bottom', '--safe-left'];
  var value = parseFloat(getComputedStyle(document.documentElement).getPropertyValue(names[side]));
  return isFinite(value) ? value : 0;
});

// Copies the save folder into the browser's storage (IndexedDB). One copy runs at a time; a
// request made meanwhile runs once that one is over.
EM_JS(void, SyncSaveFolder, (), {
  var sync = Module.doorRaceSaveSync || (Module.doorRaceSaveSync = {running: false, again: false});
  if (sync.running) { sync.again = true; return; }
  sync.running = true;
  FS.syncfs(false, function(error) {
    sync.running = false;
    if (error) console.warn('saves: cannot copy into the browser storage: ' + error);
    if (sync.again) { sync.again = false; _DoorRaceSyncSaveFolder(); }
  });
});

extern "C" EMSCRIPTEN_KEEPALIVE void DoorRaceSyncSaveFolder() { SyncSaveFolder(); }

// The browser's own id for this game, kept in its local storage: what the machine's id is to the
// desktop (the page has no other that lasts). Made once, from the browser's random source.
EM_JS(char*, BrowserDeviceId, (), {
  var key = 'doorrace-device-id';
  var id = null;
  try { id = localStorage.getItem(key); } catch (e) {}
  if (!id || !/^[0-9a-f]{32}$/.test(id)) {
    var bytes = new Uint8Array(16);
    crypto.getRandomValues(bytes);
    id = Array.from(bytes, function(b) { return ('0' + b.toString(16)).slice(-2); }).join("");
    try { localStorage.setItem(key, id); } catch (e) {}
  }
  var size = lengthBytesUTF8(id) + 1, text = _malloc(size);
  stringToUTF8(id, text, size);
  return text;
});

std::string DeviceId() {
  char* id = BrowserDeviceId();
  std::string text(id);
  std::free(id);
  return text;
}

// pagehide has no HTML5 callback of emscripten's; the page's listener calls back in.
EM_JS(void, ListenForPageHide, (void* app), {
  window.addEventListener('pagehide', function() { _DoorRacePageHidden(app); });
});

// Hands the frame to the WebGL2 backend, or, for a frame run without drawing, to nothing.
class DrawGate : public RenderBackend {
 public:
  explicit DrawGate(std::unique_ptr<GlBackend> gl) : gl_(std::move(gl)) {}
  GlBackend& Gl() { return *gl_; }
  void SetOpen(bool open) { open_ = open; }

  void BeginFrame(int screenWidth, int screenHeight) override {
    if (open_) gl_->BeginFrame(screenWidth, screenHeight);
  }
  void DrawPass(const CameraPass& pass) override {
    if (open_) gl_->DrawPass(pass);
  }
  void DrawQuads(std::span<const Quad2D> quads) override {
    if (open_) gl_->DrawQuads(quads);
  }
  std::optional<FrameImage> ReadFrame() override { return gl_->ReadFrame(); }

 private:
  std::unique_ptr<GlBackend> gl_;
  bool open_ = true;
};

}  // namespace

struct WebApp::Canvas {
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  DrawGate* backend = nullptr;  // owned by the engine's renderer
  std::optional<long> pointerTouch;
  int touches = 0;
  WebKeys::WheelNotches wheel;
  double pixelsPerCss = 1;

  ~Canvas() {
    if (context) emscripten_webgl_destroy_context(context);
  }
};

extern "C" EMSCRIPTEN_KEEPALIVE void DoorRacePageHidden(WebApp* app) { app->SaveToBrowser(); }

std::unique_ptr<WebApp> WebApp::Open(const WebAppOptions& options, std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_TRUE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  auto canvas = std::make_unique<Canvas>();
  canvas->context = emscripten_webgl_create_context(options.canvas.c_str(), &attributes);
  if (canvas->context <= 0) {
    if (error) *error = "the browser gives no WebGL2 context";
    return nullptr;
  }
  emscripten_webgl_make_context_current(canvas->context);
  try {
    return std::unique_ptr<WebApp>(new WebApp(options, std::move(canvas)));
  } catch (const std::exception& e) {
    if (error) *error = std::string("cannot draw with WebGL2: ") + e.what();
    return nullptr;
  }
}

WebApp::WebApp(const WebAppOptions& options, std::unique_ptr<Canvas> canvas)
    : canvas_(std::move(canvas)), options_(options) {
  DeviceInfo info = Device::Info();
  info.uniqueId = DeviceId();
  Device::Set(info);
  engine_ = std::make_unique<Engine>();
  InstallRooms(*engine_);
  auto backend = std::make_unique<DrawGate>(std::make_unique<GlBackend>());
  canvas_->backend = backend.get();
  engine_->Service<Renderer>().SetBackend(std::move(backend));
  FitScreen();
  InstallEvents();
  UiProbe::Offer(*this);
}

WebApp::~WebApp() {
  engine_.reset();  // with the context still current: GPU copies go, the preferences are written
  SyncSaveFolder();
  canvas_.reset();
}

void WebApp::FitScreen() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(options_.canvas.c_str(), &cssWidth, &cssHeight);
  cssWidth = std::max(cssWidth, 1.0), cssHeight = std::max(cssHeight, 1.0);
  canvas_->pixelsPerCss = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, options_.maxPixelRatio);
  ScreenFit::Size drawable{static_cast<int>(std::lround(cssWidth * canvas_->pixelsPerCss)),
                           static_cast<int>(std::lround(cssHeight * canvas_->pixelsPerCss))};
  if (drawable.width != drawable_.width || drawable.height != drawable_.height) {
    drawable_ = drawable;
    emscripten_set_canvas_element_size(options_.canvas.c_str(), drawable.width, drawable.height);
    area_ = ScreenFit::Letterbox(drawable_, options_.design);
    canvas_->backend->Gl().SetScreenArea(drawable.width, drawable.height, area_);
    Device::SetScreenSize(static_cast<int>(area_.width), static_cast<int>(area_.height));
  }
  FitSafeArea();
}

// The insets cut into the game screen only where the letterbox does not already cover them.
void WebApp::FitSafeArea() {
  const double k = canvas_->pixelsPerCss;
  const auto top = static_cast<float>(SafeAreaInset(0) * k), right = static_cast<float>(SafeAreaInset(1) * k);
  const auto bottom = static_cast<float>(SafeAreaInset(2) * k), left = static_cast<float>(SafeAreaInset(3) * k);
  const auto width = static_cast<float>(drawable_.width), height = static_cast<float>(drawable_.height);
  const float xMin = std::clamp(left - area_.x, 0.0f, area_.width);
  const float xMax = std::clamp(width - right - area_.x, xMin, area_.width);
  const float yMin = std::clamp(bottom - area_.y, 0.0f, area_.height);
  const float yMax = std::clamp(height - top - area_.y, yMin, area_.height);
  const Rect safe(xMin, yMin, xMax - xMin, yMax - yMin);
  if (Device::SafeArea() == safe) return;
  DeviceInfo info = Device::Info();
  info.safeArea = safe;
  Device::Set(info);
}

namespace {

// A point of the canvas in CSS pixels from its top-left, as a game-screen point (y up).
Vector2 ToScreen(double x, double y, double pixelsPerCss, ScreenFit::Size drawable, Rect area) {
  const auto px = static_cast<float>(x * pixelsPerCss);
  const auto py = static_cast<float>(drawable.height - y * pixelsPerCss);
  return {px - area.x, py - area.y};
}

}  // namespace

Vector2 WebApp::PagePoint(Vector2 p) const {
  const auto k = static_cast<float>(canvas_->pixelsPerCss);
  return {(p.x + area_.x) / k, (static_cast<float>(drawable_.height) - (p.y + area_.y)) / k};
}

// The first finger down is the pointer; further fingers only raise the touch count. Handled
// events are kept from the page (no scroll, no zoom, no mouse events made up from touches).
void WebApp::InstallEvents() {
  const char* canvas = options_.canvas.c_str();
  auto onTouch = [](int kind, const EmscriptenTouchEvent* e, void* user) -> EM_BOOL {
    auto* app = static_cast<WebApp*>(user);
    Canvas& c = *app->canvas_;
    Input& input = app->engine_->Service<Input>();
    for (int i = 0; i < e->numTouches; ++i) {
      const EmscriptenTouchPoint& t = e->touches[i];
      if (!t.isChanged) continue;
      Vector2 p = ToScreen(t.targetX, t.targetY, c.pixelsPerCss, app->drawable_, app->area_);
      if (kind == EMSCRIPTEN_EVENT_TOUCHSTART) {
        ++c.touches;
        if (!c.pointerTouch) {
          c.pointerTouch = t.identifier;
          input.PushPress(p);
        }
      } else if (kind == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        if (c.pointerTouch == t.identifier) input.PushMove(p);
      } else {
        c.touches = std::max(0, c.touches - 1);
        if (c.pointerTouch == t.identifier) {
          input.PushRelease(p);
          c.pointerTouch.reset();
        }
      }
    }
    input.PushTouchCount(c.touches);
    return EM_TRUE;
  };
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);

  auto onMouse = [](int kind, const EmscriptenMouseEvent* e, void* user) -> EM_BOOL {
    auto* app = static_cast<WebApp*>(user);
    if (kind != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
    Input& input = app->engine_->Service<Input>();
    Vector2 p = ToScreen(e->targetX, e->targetY, app->canvas_->pixelsPerCss, app->drawable_, app->area_);
    if (kind == EMSCRIPTEN_EVENT_MOUSEDOWN) {
      input.PushPress(p);
      input.PushTouchCount(1);
    } else if (kind == EMSCRIPTEN_EVENT_MOUSEUP) {
      input.PushRelease(p);
      input.PushTouchCount(0);
    } else {
      input.PushMove(p);
    }
    return EM_TRUE;
  };
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseup_callback(canvas, this, EM_TRUE, onMouse);

  InstallKeyEvents();

  // A phone hides the page when the player switches apps, and may end it there without a word.
  auto onVisibility = [](int, const EmscriptenVisibilityChangeEvent* e, void* user) -> EM_BOOL {
    auto* app = static_cast<WebApp*>(user);
    app->hidden_ = e->hidden != 0;
    if (app->hidden_) {
      app->LoseFocus();
      app->SaveToBrowser();
    }
    return EM_FALSE;
  };
  emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
  auto onBlur = [](int, const EmscriptenFocusEvent*, void* user) -> EM_BOOL {
    static_cast<WebApp*>(user)->LoseFocus();
    return EM_FALSE;
  };
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
  ListenForPageHide(this);
}

// Keys are heard on the whole window (the canvas need not have the focus). Those the game takes
// are kept from the page (Tab moves no browser focus, Space and the arrows scroll nothing); a key
// going down with Ctrl, Alt or Meta is one of the browser's own shortcuts and left to it.
void WebApp::InstallKeyEvents() {
  auto onKey = [](int kind, const EmscriptenKeyboardEvent* e, void* user) -> EM_BOOL {
    std::optional<Key> key = WebKeys::KeyOf(e->key);
    if (!key || (kind == EMSCRIPTEN_EVENT_KEYDOWN && (e->ctrlKey || e->altKey || e->metaKey))) return EM_FALSE;
    Input& input = static_cast<WebApp*>(user)->engine_->Service<Input>();
    if (kind == EMSCRIPTEN_EVENT_KEYUP)
      input.PushKeyUp(*key);
    else if (!e->repeat)
      input.PushKeyDown(*key);
    return EM_TRUE;
  };
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);

  auto onWheel = [](int, const EmscriptenWheelEvent* e, void* user) -> EM_BOOL {
    auto* app = static_cast<WebApp*>(user);
    Canvas& c = *app->canvas_;
    if (int steps = c.wheel.Take(e->deltaY, e->deltaMode); steps != 0) {
      Vector2 p = ToScreen(e->mouse.targetX, e->mouse.targetY, c.pixelsPerCss, app->drawable_, app->area_);
      app->engine_->Service<Input>().PushWheel(p, steps);
    }
    return EM_TRUE;
  };
  emscripten_set_wheel_callback(options_.canvas.c_str(), this, EM_TRUE, onWheel);
}

void WebApp::LoseFocus() {
  if (options_.reportFocusLoss) engine_->Service<Input>().PushFocusLost();
}

void WebApp::SaveToBrowser() {
  engine_->Service<Prefs>().Flush();
  changeInBrowser_ = engine_->Service<Prefs>().LastChange();
  SyncSaveFolder();
}

void WebApp::Frame(float seconds, bool draw) {
  FitScreen();
  canvas_->backend->SetOpen(draw);
  engine_->Step(seconds);
  Prefs& prefs = engine_->Service<Prefs>();
  const uint64_t newest = prefs.LastChange();
  if (newest != changeInBrowser_ && prefs.StateOf(newest) == Prefs::ChangeState::OnDisk) {
    changeInBrowser_ = newest;
    SyncSaveFolder();
  }
}

}  // namespace platform
