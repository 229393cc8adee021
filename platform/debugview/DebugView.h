// The F1 overlay for the people who make and fix the game, over Dear ImGui: pages for the scene
// tree (active flags, components; the selected object's transform and fields), the live virtual
// camera and the brain's blend, the preference store, the frame time with its stages, where the
// pixels go (the backend's draw profile, measured only while that page shows), and any
// page a layer above registers (the game's events and level model). Colliders and trigger
// volumes can be drawn over the scene. Only the windowed runner links this room; the game's own
// interface does not use it. While closed it does no work at all: no ImGui frame, no drawing.
// While open it takes the pointer where its windows are; the game keeps the rest, and input the
// overlay took never reaches the game (nor a recording).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/debugview/EnginePages.h"

union SDL_Event;

namespace platform {

class SdlApp;

class DebugView : public EngineService {
 public:
  // After the game's 3D, interface and immediate-mode passes.
  static constexpr int kRenderOrder = 2000;

  explicit DebugView(Engine& engine);
  ~DebugView() override;

  // Takes the window's events (F1, and the pointer while open); call once per window.
  void Attach(SdlApp& app);

  void SetOpen(bool open);
  bool IsOpen() const { return open_; }
  // Draws colliders and trigger volumes over the scene while open.
  void SetShowColliders(bool show) { showColliders_ = show; }

  // The line above the pages that says what is running (the game's name and version).
  void SetAbout(std::string about) { about_ = std::move(about); }

  // A page of its own; `draw` makes ImGui calls inside the page.
  void AddPage(std::string name, std::function<void()> draw);

 private:
  struct Page {
    std::string name;
    std::function<void()> draw;
  };
  bool Filter(const SDL_Event& event);
  void EnsureContext();
  void DrawFrame();
  void DrawWindow();

  Engine& engine_;
  SdlApp* app_ = nullptr;
  std::vector<Page> pages_;
  std::string about_;
  bool open_ = false;
  bool contextMade_ = false;
  bool showColliders_ = false;
  bool gameHasPointer_ = false;
  Ref<SceneObject> selected_;
  FrameHistory history_;  // a press the game took: its moves and release go to the game
};

}  // namespace platform
