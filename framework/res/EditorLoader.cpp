// The file-existence loader: a routine that waits a frame, then fails on a missing file.
#include "framework/res/EditorLoader.h"

#include <filesystem>
#include <stdexcept>

#include "framework/core/RoutineRunner.h"

namespace qlFW::Res {
namespace {

// Answers a load request by testing for a file on a routine, so the caller gets its callback after
// LoadUntyped has returned. The parameters are taken by value because the routine outlives the
// call that started it.
platform::Routine CheckFile(std::string resName, ILoader::UntypedCallback callback) {
  co_await platform::NextFrame{};
  // With an error code, exists returns false instead of throwing its own exception, so an
  // unreadable path ends in the same runtime_error as a missing file.
  std::error_code ec;
  if (!std::filesystem::exists(resName, ec)) throw std::runtime_error("EditorLoader: file not found: " + resName);
  if (callback) callback(resName, nullptr);
}

}  // namespace

void EditorLoader::LoadUntyped(std::type_index, const std::string& name, EResType,
                               UntypedCallback loadCompletedCallback) {
  resName = name;
  RoutineRunner::Instance().DoRoutine(CheckFile(name, std::move(loadCompletedCallback)));
}

void EditorLoader::LoadManyUntyped(std::type_index, const std::vector<std::string>&, EResType, UntypedManyCallback) {}

std::shared_ptr<void> EditorLoader::LoadNowUntyped(std::type_index, const std::string&, EResType) { return nullptr; }

}  // namespace qlFW::Res
