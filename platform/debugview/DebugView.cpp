// The overlay's life: its ImGui context (made on first opening), the window's events, and the
// frame it draws after the game's own passes.
#include "platform/debugview/DebugView.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/app/SdlApp.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

// Opens and closes the overlay, shares the input between it and the game, and draws it from a
// Render stage. Filter sees the window's events and returns true for those the overlay keeps;
// DrawFrame runs only while open_ is set. SetOpen and DrawWindow also switch the backend's draw
// measuring, which follows whether the Pixels page is up.
bool IsPointerEvent(Uint32 type) {
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP || type == SDL_FINGERMOTION;
}

bool IsPress(Uint32 type) { return type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN; }
bool IsRelease(Uint32 type) { return type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP; }

}  // namespace

DebugView::DebugView(Engine& engine) : engine_(engine) {
  engine.AddStage(FrameStage::Render, kRenderOrder, [this] {
    if (open_) DrawFrame();
  });
}

DebugView::~DebugView() {
  if (!contextMade_) return;
  // The two backends keep their state in the ImGui context, so they are shut down before it is
  // destroyed.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void DebugView::Attach(SdlApp& app) {
  app_ = &app;
  app.SetEventFilter([this](const SDL_Event& e) { return Filter(e); });
}

void DebugView::SetOpen(bool open) {
  if (open && app_) EnsureContext();
  // Opening before Attach makes no context, and the overlay then stays closed.
  open_ = open && contextMade_;
  gameHasPointer_ = false;
  if (!open_) engine_.Service<Renderer>().Backend().SetProfiling(false);
}

void DebugView::AddPage(std::string name, std::function<void()> draw) {
  pages_.push_back({std::move(name), std::move(draw)});
}

void DebugView::EnsureContext() {
  if (contextMade_) return;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // a debug tool leaves no files behind
  ImGui::StyleColorsDark();
  ImGui::GetStyle().Alpha = 0.92f;
  // Takes the GL context that is current at this moment, so the first opening must come while the
  // window's own is current.
  ImGui_ImplSDL2_InitForOpenGL(app_->NativeWindow(), SDL_GL_GetCurrentContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  contextMade_ = true;
}

// F1 toggles. While open, ImGui sees every event; the pointer goes to whoever it pressed on.
bool DebugView::Filter(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1) {
    // Key repeats are swallowed without toggling, so holding F1 down switches once.
    if (!e.key.repeat) SetOpen(!open_);
    return true;
  }
  if (!open_) return false;
  ImGui_ImplSDL2_ProcessEvent(&e);
  ImGuiIO& io = ImGui::GetIO();
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT) return io.WantCaptureKeyboard;
  if (!IsPointerEvent(e.type)) return false;
  // The press decides for the whole drag. One that starts outside the overlay's windows still
  // reaches the game when it moves over them, and so does its release; the release of a press on a
  // window is kept from the game.
  if (IsPress(e.type)) gameHasPointer_ = !io.WantCaptureMouse;
  bool toGame = gameHasPointer_ || (!io.WantCaptureMouse && !IsRelease(e.type));
  // Cleared only after toGame is worked out, or the release that ends the game's drag would be
  // withheld.
  if (IsRelease(e.type)) gameHasPointer_ = false;
  return !toGame;
}

void DebugView::DrawFrame() {
  history_.Add(engine_.Stages());
  // Both backends start their frame before ImGui::NewFrame, which uses the display size and input
  // they set.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawWindow();
  if (showColliders_) DrawColliders(engine_, app_->ScreenArea(), app_->DrawableSize().height);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugView::DrawWindow() {
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(440, 620), ImGuiCond_FirstUseEver);
  bool pixelsShown = false;  // the backend measures its draws only while their page is up
  if (!ImGui::Begin("Debug view (F1)")) {
    // ImGui wants End even when Begin returns false, as it does for a collapsed window; no page
    // shows then, so the measuring stops.
    ImGui::End();
    engine_.Service<Renderer>().Backend().SetProfiling(false);
    return;
  }
  if (!about_.empty()) ImGui::TextUnformatted(about_.c_str());
  ImGui::Checkbox("Draw colliders", &showColliders_);
  if (ImGui::BeginTabBar("pages")) {
    auto tab = [](const char* name, auto&& draw) {
      if (ImGui::BeginTabItem(name)) {
        draw();
        ImGui::EndTabItem();
      }
    };
    tab("Scene", [&] { DrawScenePage(engine_, selected_); });
    tab("Camera", [&] { DrawCameraPage(engine_); });
    // Registered pages keep the order in which they were added.
    for (const Page& page : pages_) tab(page.name.c_str(), page.draw);
    tab("Prefs", [&] { DrawPrefsPage(engine_); });
    tab("Frame", [&] { DrawFrameTimePage(history_); });
    tab("Pixels", [&] {
      DrawPixelsPage(engine_);
      pixelsShown = true;
    });
    ImGui::EndTabBar();
  }
  ImGui::End();
  // True only if the Pixels tab drew in this very frame, so leaving the tab ends the measuring.
  engine_.Service<Renderer>().Backend().SetProfiling(pixelsShown);
}

}  // namespace platform
