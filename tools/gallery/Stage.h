// One tile at a time: a camera, a sun and a caption around one instance of a template, run for
// a few frames of the real renderer in a hidden window and captured.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/SdlApp.h"
#include "platform/core/SceneObject.h"

namespace gallery {

struct Shot {
  std::string templatePath;
  std::string caption;
  platform::Vector3 cameraAt;
  platform::Vector3 lookAt;
  float fieldOfView = 30;
  int captionSize = 17;
  // Called once the instance stands, before the frames that are run: poses it, shows parts.
  std::function<void(platform::SceneObject&)> setup;
  float seconds = 0.05f;  // of frames run after the setup, so particles and clips move on
};

class Stage {
 public:
  // nullptr, with the reason in `error`, when no window can be opened.
  static std::unique_ptr<Stage> Open(int width, int height, std::string* error);
  std::optional<platform::FrameImage> Take(const Shot& shot);

 private:
  explicit Stage(std::unique_ptr<platform::SdlApp> app) : app_(std::move(app)) {}
  void Clear();
  std::unique_ptr<platform::SdlApp> app_;
  std::vector<platform::SceneObject*> objects_;
};

}  // namespace gallery
