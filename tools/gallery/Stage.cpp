// The stage's camera, light and caption are a small template written here; the subject is the
// committed template as the game loads it.
#include "tools/gallery/Stage.h"

#include <nlohmann/json.hpp>

#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace gallery {

using platform::SceneObject;
using platform::Vector3;

namespace {

// Builds a throwaway scene for a shot, instantiates it beside the subject's own template and
// captures what the app draws after a few fixed steps. Open creates the hidden window that is then
// reused from tile to tile. Take first clears the previous tile, reseeds the random source, builds
// both roots, aims the camera, lets the shot's setup pose the subject and steps the app. objects_
// carries the current roots from one Take to the next, which is how Clear knows what to destroy.
std::shared_ptr<platform::Template> StageTemplate(const Shot& shot) {
  // nlohmann reads a brace list as an object when its elements are all pairs that start with a
  // string, and as an array otherwise. The extra braces around a single component therefore make
  // an array of one object; dropping a pair changes the JSON's shape.
  nlohmann::json stage = {{"name", "Stage"},
                          {"children",
                           {{{"name", "Camera"},
                             {"tag", "MainCamera"},
                             {"components",
                              {{{"type", "Camera"},
                                {"fieldOfView", shot.fieldOfView},
                                {"backgroundColor", "#CFE6F5"},
                                {"farClipPlane", 300}}}}},
                            {{"name", "Sun"},
                             {"transform", {{"rotation", {45, -35, 0}}}},
                             {"components", {{{"type", "Light"}, {"color", {1, 0.97, 0.92}}, {"intensity", 0.85}}}}},
                            {{"name", "Caption"},
                             {"transform", {{"type", "RectTransform"}}},
                             {"components", {{{"type", "Canvas"}}}},
                             {"children",
                              {{{"name", "Text"},
                                {"transform",
                                 {{"type", "RectTransform"},
                                  {"anchorMin", {0, 0}},
                                  {"anchorMax", {1, 0}},
                                  {"pivot", {0.5, 0}},
                                  {"anchoredPosition", {0, 2}},
                                  {"sizeDelta", {0, 26}}}},
                                {"components",
                                 {{{"type", "Text"},
                                   {"text", shot.caption},
                                   {"font", {{"asset", "Fonts/DejaVuSans"}}},
                                   {"fontSize", shot.captionSize},
                                   {"alignment", "MiddleCenter"},
                                   {"color", {0.1, 0.12, 0.16, 1}},
                                   {"raycastTarget", false}}}}}}}}}}};
  std::string text = stage.dump();
  return platform::Template::Parse(std::vector<uint8_t>(text.begin(), text.end()), "gallery stage");
}

}  // namespace

std::unique_ptr<Stage> Stage::Open(int width, int height, std::string* error) {
  platform::WindowOptions options;
  options.design = {width, height};
  options.hidden = true;
  options.title = "Door Race gallery";
  // Fixed steps and a seeded source per tile: the same content always draws the same sheet.
  options.fixedStep = 1.0f / 60;
  auto app = platform::SdlApp::Open(options, error);
  if (!app) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Stage>(new Stage(std::move(app)));
}

void Stage::Clear() {
  for (SceneObject* object : objects_) object->Destroy();
  // The list is emptied before the frame runs, so no pointer to a destroyed object stays behind.
  objects_.clear();
  app_->Frame();
}

std::optional<platform::FrameImage> Stage::Take(const Shot& shot) {
  Clear();
  // Seeding here, and not once in Open, keeps a tile's random draws independent of how many tiles
  // came before it.
  platform::Random::Seed(1);
  platform::Renderer::Get().SetAmbientLight({0.5f, 0.5f, 0.54f, 1});
  SceneObject* stage = StageTemplate(shot)->Instantiate();
  auto subjectTemplate = platform::ResourceStore::Current().Load<platform::Template>(shot.templatePath);
  SceneObject* subject = subjectTemplate ? subjectTemplate->Instantiate() : nullptr;
  if (!stage || !subject) {
    platform::Log::Error("gallery: cannot build " + shot.templatePath);
    // Whichever half was built is still recorded, so the next Clear destroys it and it does not
    // show up in a later tile.
    if (stage) objects_.push_back(stage);
    if (subject) objects_.push_back(subject);
    return std::nullopt;
  }
  objects_ = {stage, subject};
  platform::Transform* camera = stage->GetTransform().Find("Camera");
  // The position comes first because the aim depends on where the camera stands.
  camera->SetPosition(shot.cameraAt);
  camera->LookAt(shot.lookAt);
  app_->Frame();  // first-frame hooks run before the pose is set
  if (shot.setup) shot.setup(*subject);
  // The step equals the window's fixedStep. The default 0.05 seconds gives three frames, at t = 0,
  // 1/60 and 2/60; zero seconds goes straight to the capture.
  for (float t = 0; t < shot.seconds; t += 1.0f / 60) app_->Frame();
  return app_->FrameAndCapture();
}

}  // namespace gallery
