// The entry component of the first scene: the frame rate and screen sleep, the framework's
// start, the four tables into the typed config, then the level scene "Main" loaded in the
// background behind the load panel and let in once its load reaches 0.9. A start-up that could
// not read its tables (or the level scene) stops there: the load panel stays with the reason and
// no level starts.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/routine/Routine.h"

class GameStart : public platform::Component {
 public:
  static constexpr const char* kMainScene = "Main";
  static constexpr float kActivationProgress = 0.9f;
  static constexpr int kTargetFrameRate = 60;
  static constexpr int kNeverSleep = -1;

  // Starts reading what the first screens show on workers, before the first scene exists (while
  // the window comes up): the common atlas, whose picture is the largest of theirs to decode, and
  // the start panel's music, which a sound card also needs converted before its first play.
  static void PrefetchFirstScreens();

  // The load panel's message when tables are missing or damaged.
  static std::string TablesFailedMessage(const std::vector<std::string>& files);
  static std::string SceneFailedMessage(const std::string& scene);

  const std::shared_ptr<platform::SceneLoadOperation>& AsyncOperation() const { return asyncOperation; }

 protected:
  void OnCreate() override;

 private:
  void OnFrameworkStarted();
  void OnConfigLoaded();
  void ShowLoadPanel(const std::string& failure);
  platform::Routine LoadGameScene();

  std::shared_ptr<platform::SceneLoadOperation> asyncOperation;
};
