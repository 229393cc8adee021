// Scene files: a worker reads and parses, hands the tree back through the main-thread queue (so
// a recorded run sees it on the same frame again), the scene manager polls, the main thread builds.
#include "platform/assets/SceneFiles.h"

#include <filesystem>
#include <stdexcept>

#include "platform/assets/TemplateTree.h"
#include "platform/core/FileBytes.h"
#include "platform/storage/Paths.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"

namespace platform {
namespace {

struct PendingScene {
  bool parsed = false;  // main thread only
  std::shared_ptr<const TemplateTree> tree;
};

}  // namespace

std::optional<ScenePreparation> PrepareSceneFile(const std::string& name) {
  std::filesystem::path file = std::filesystem::path(Paths::DataFolder()) / "Scenes" / (name + ".json");
  std::error_code ec;
  if (name.empty() || name.find("..") != std::string::npos || !std::filesystem::is_regular_file(file, ec))
    return std::nullopt;
  auto pending = std::make_shared<PendingScene>();
  Task::Run([pending, file = file.string(), post = MainThreadQueue::CurrentPoster()] {
    std::shared_ptr<const TemplateTree> tree =
        TemplateTree::ParseScene(ReadFileBytes(file).value_or(std::vector<uint8_t>{}), file);
    post([pending, tree = std::move(tree)]() mutable {
      pending->tree = std::move(tree);
      pending->parsed = true;
    });
  });
  ScenePreparation preparation;
  preparation.ready = [pending, name] {
    if (!pending->parsed) return false;
    // The parser has logged what is wrong; failing here keeps the old scene instead of an empty one.
    if (!pending->tree) throw std::runtime_error("the scene file of '" + name + "' is damaged");
    return true;
  };
  preparation.build = [pending, name](Scene&) {
    if (pending->tree->Build(nullptr).empty() && !pending->tree->roots.empty())
      throw std::runtime_error("the objects of scene '" + name + "' couldn't be built");
  };
  return preparation;
}

}  // namespace platform
