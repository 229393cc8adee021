// Run preparation: folders checked and made, the log file opened, registrations, the save lock.
#include "apps/doorrace/RunSetup.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "framework/FrameworkComponents.h"
#include "framework/lang/LanguageCodes.h"
#include "game/GameComponents.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Settings.h"
#include "platform/tasks/Task.h"

namespace doorrace {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLanguageSetting = "language";

// The log goes into an existing folder only: a typo must not make folders or lose the log
// without a word.
bool CheckLogFile(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  // A bare name such as run.log has an empty parent path and means the current folder, so there is
  // no folder to check.
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    std::fprintf(stderr, "--log: the folder '%s' does not exist\n", folder.string().c_str());
    return false;
  }
  // Append mode tests for writing without cutting off a log that is already there; the temporary
  // stream closes again at once.
  if (!std::ofstream(path, std::ios::app)) {
    std::fprintf(stderr, "--log: cannot write '%s'\n", path.c_str());
    return false;
  }
  return true;
}

// Makes missing parent folders too, and hands the path to Paths only once the folder is known to
// exist, so a failure leaves the persistent folder as it was.
bool PrepareSaveFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    std::fprintf(stderr, "--save-dir: cannot make '%s': %s\n", folder.c_str(),
                 ec ? ec.message().c_str() : "not a folder");
    return false;
  }
  platform::Paths::SetPersistentFolder(folder);
  return true;
}

// The language: --lang, else the "language" setting, else the system's, which the device read
// from the locale. A tag the game does not know is refused with the list of those it does.
bool ChooseLanguage(const std::string& flag) {
  const bool fromFlag = !flag.empty();
  const std::string code = fromFlag ? flag : platform::Settings::GetString(kLanguageSetting);
  if (code.empty()) return true;
  std::optional<platform::SystemLanguage> language = qlFW::LanguageOfTag(code);
  if (!language) {
    std::fprintf(stderr, "%s: '%s' is no language of the game; the languages are: %s\n",
                 fromFlag ? "--lang" : "the setting \"language\"", code.c_str(), qlFW::LanguageCodeList().c_str());
    return false;
  }
  platform::DeviceInfo info = platform::Device::Info();
  info.language = *language;
  platform::Device::Set(info);
  return true;
}

}  // namespace

std::optional<int> PrepareRun(const RunnerOptions& o) {
  if (!o.logFile.empty()) {
    if (!CheckLogFile(o.logFile)) return kExitBadInput;
    platform::Log::LogToFile(o.logFile);
  }
  if (o.headless && (!o.screenshot.empty() || !o.shots.empty())) {
    std::fprintf(stderr, "--screenshot and --shoot need a window; leave out --headless\n");
    return kExitBadInput;
  }
  if (!o.dataFolder.empty()) platform::Paths::SetDataFolder(o.dataFolder);
  if (!o.saveFolder.empty() && !PrepareSaveFolder(o.saveFolder)) return kExitBadInput;
  if (!ChooseLanguage(o.language)) return kExitBadInput;
  if (o.seed) platform::Random::Seed(*o.seed);
  platform::Task::SetMainThread();
  qlFW::RegisterFrameworkComponents();
  RegisterGameComponents();
  return std::nullopt;
}

std::optional<int> LockSaveFolder(platform::SaveFolderLock& lock) {
  const std::string folder = platform::Paths::PersistentFolder();
  std::string error;
  switch (lock.Take(folder, error)) {
    case platform::SaveFolderLock::Result::Locked: return std::nullopt;
    case platform::SaveFolderLock::Result::HeldByOther:
      std::fprintf(stderr,
                   "The save folder '%s' is in use by another Door Race; close that one first, or give this "
                   "one another --save-dir\n",
                   folder.c_str());
      return kExitBadInput;
    case platform::SaveFolderLock::Result::Unavailable:
      // Without a lock file nothing of ours can land in the folder either; the store says so
      // when it tries.
      platform::Log::Warning("The save folder '" + folder + "' cannot be locked (" + error +
                             "); playing on without the lock");
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace doorrace
