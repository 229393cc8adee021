// The F1 overlay in a real window: F1 opens and closes it, it shows the scene tree with the
// registry's fields of a selected object, and it changes nothing of the game: with the overlay
// closed again the frame is the same picture as before it opened.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdlib>
#include <map>
#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldProbe.h"
#include "platform/debugview/DebugView.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/PngCodec.h"
#include "tests/platform/window/WindowFixture.h"

namespace windowtest {
namespace {

using namespace platform;

class DebugViewTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (!app) return;
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    camera->GetTransform().SetPosition({0, 2, -8});
    SceneObject* road = SceneObject::Create("Road");
    for (const char* name : {"DoorFront", "EndPoint"}) {
      SceneObject* child = SceneObject::Create(name, &road->GetTransform());
      BoxCollider* box = child->AddComponent<BoxCollider>();
      box->isTrigger = true;
      box->size = {2, 2, 0.5f};
    }
    SceneObject::Create("Hidden")->SetActive(false);
    view = &app->GetEngine().Service<DebugView>();
    view->Attach(*app);
  }

  void PressF1() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = app->WindowId();
    e.key.keysym.sym = SDLK_F1;
    e.key.keysym.scancode = SDL_SCANCODE_F1;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
  }

  FrameImage Frame() {
    std::optional<FrameImage> image = app->FrameAndCapture();
    EXPECT_TRUE(image);
    return image.value_or(FrameImage{});
  }

  static size_t DifferentPixels(const FrameImage& a, const FrameImage& b) {
    if (a.width != b.width || a.height != b.height) return SIZE_MAX;
    size_t n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
      n += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    return n;
  }

  DebugView* view = nullptr;
};

TEST_F(DebugViewTest, F1OpensTheSceneTreeAndClosingLeavesTheSamePicture) {
  Frame();
  FrameImage before = Frame();
  PressF1();
  FrameImage open = Frame();
  ASSERT_TRUE(view->IsOpen());
  open = Frame();  // ImGui lays a new window out on its first frame and draws it on the next
  if (const char* keep = std::getenv("DR_DEBUGVIEW_PICTURE")) PngCodec::Write(keep, open.width, open.height, open.rgba);

  // The overlay covers part of the screen and leaves the rest as the game drew it.
  size_t changed = DifferentPixels(before, open);
  EXPECT_GT(changed, before.rgba.size() / 4 / 50);
  EXPECT_LT(changed, before.rgba.size() / 4);
  EXPECT_TRUE(Near(At(open, open.width - 2, 2), {0.2f, 0.4f, 0.6f, 1}));

  // The scene page's tree lists the scene's roots: its child window holds a row per object.
  ImGuiWindow* tree = nullptr;
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (std::string(w->Name).starts_with("Debug view (F1)/tree")) tree = w;
  ASSERT_NE(tree, nullptr);
  EXPECT_GE(tree->ContentSize.y, 4 * ImGui::GetTextLineHeight());

  PressF1();
  FrameImage closed = Frame();
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(DifferentPixels(before, closed), 0u);
}

TEST_F(DebugViewTest, TriggerVolumesAreOutlinedOnRequest) {
  auto triggerPixels = [](const FrameImage& image) {
    size_t n = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        n += Near(At(image, x, y), {250 / 255.0f, 200 / 255.0f, 40 / 255.0f, 1}, 40);
    return n;
  };
  PressF1();
  Frame();
  EXPECT_EQ(triggerPixels(Frame()), 0u);
  view->SetShowColliders(true);
  Frame();
  FrameImage outlined = Frame();
  if (const char* keep = std::getenv("DR_DEBUGVIEW_COLLIDERS"))
    PngCodec::Write(keep, outlined.width, outlined.height, outlined.rgba);
  EXPECT_GT(triggerPixels(outlined), 100u);
}

TEST_F(DebugViewTest, TheInspectorReadsALiveComponentsFieldsBackWithoutWritingThem) {
  BoxCollider* box = SceneObject::Create("Crate")->AddComponent<BoxCollider>();
  box->size = {2, 3, 4};
  box->isTrigger = true;
  FieldProbe probe;
  ComponentRegistry::Find("BoxCollider")->reader(*box, FieldReader(probe));
  std::map<std::string, std::string> fields;
  for (const FieldProbe::Field& f : probe.Fields()) fields[f.name] = f.value;
  EXPECT_EQ(fields["size"], "(2, 3, 4)");
  EXPECT_EQ(fields["isTrigger"], "true");
  EXPECT_EQ(box->size.y, 3);
}

}  // namespace
}  // namespace windowtest
