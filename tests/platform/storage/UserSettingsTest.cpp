// The user's settings.json over the shipped one: key by key into nested objects, found in the
// XDG config home, and a damaged user file that leaves the shipped settings whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/storage/Paths.h"
#include "platform/storage/Settings.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/TempFolder.h"

using platform::LogLevel;
using platform::Paths;
using platform::Settings;

namespace {

// Layers a user settings.json over a shipped one, each in a folder of its own, and reads the
// merged result through Settings. SetUp lays down the shipped text and points the user folder at
// user_; a test then adds a user file or leaves it out.
class UserSettingsTest : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    Write(Settings::kFileName, R"({"analytics": {"collector": "", "batch": 20},
                                   "adConfig": {"server": "", "appId": "shipped-id"}, "top": "shipped"})");
    // Keeps the settings of whoever runs the tests out of the results.
    Paths::SetUserConfigFolder(user_.Path());
  }
  void WriteUserSettings(const std::string& text) {
    user_.Write(Settings::kFileName, text);
    Settings::Reload();
  }

  testsupport::TempFolder user_;
};

TEST_F(UserSettingsTest, TheUserFileOverridesKeyByKeyAndLeavesTheRestShipped) {
  // Three kinds of override in one file: one key inside a shipped object, an object in place of
  // the shipped text "top", and a key that only the user has.
  WriteUserSettings(R"({"analytics": {"collector": "http://127.0.0.1:8123/events"}, "top": {"now": "an object"},
                        "extra": 5})");
  EXPECT_EQ(Settings::GetString("analytics.collector"), "http://127.0.0.1:8123/events");
  EXPECT_EQ(Settings::GetInt("analytics.batch"), 20) << "a sibling in the same object stays shipped";
  EXPECT_EQ(Settings::GetString("adConfig.appId"), "shipped-id") << "an object the user left alone stays whole";
  EXPECT_EQ(Settings::GetString("top.now"), "an object") << "any value may replace a shipped one";
  EXPECT_EQ(Settings::GetInt("extra"), 5) << "a key the shipped file lacks";
}

TEST_F(UserSettingsTest, AMissingOrDamagedUserFileLeavesTheShippedSettings) {
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("top"), "shipped");
  // Having no user file is normal, so it must not be reported as an error.
  EXPECT_FALSE(GetWorld().Log().Contains(LogLevel::Error, "User settings"));
  using namespace std::string_literals;
  // The last two texts begin with a complete object that sets "top" to "user", yet nothing of it
  // may be used because more follows. The s suffix keeps the full length: as a plain C string the
  // last text would end at its first zero byte and be written as a valid file.
  for (const std::string& damaged :
       {R"({"top": )"s, R"(["top"])"s, R"({"top": "user"} junk)"s, "{\"top\": \"user\"}\0\0junk"s}) {
    WriteUserSettings(damaged);
    GetWorld().Log().Clear();
    EXPECT_EQ(Settings::GetString("top"), "shipped") << damaged;
    EXPECT_EQ(Settings::GetInt("analytics.batch"), 20) << damaged;
    EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "User settings file")) << damaged;
  }
}

TEST_F(UserSettingsTest, TheUserFolderIsInTheXdgConfigHomeAndAChangeRereadsIt) {
  testsupport::TempFolder home;
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards that pointer only
  // tells set from unset.
  std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
  Paths::SetUserConfigFolder("");
  EXPECT_EQ(Paths::UserConfigFolder(), (std::filesystem::path(home.Path()) / "doorrace").string());
  // No getter runs between the folder change and this write, so the first read already finds the
  // file.
  home.Write("doorrace/settings.json", R"({"top": "from the config home"})");
  EXPECT_EQ(Settings::GetString("top"), "from the config home") << "a new user folder is read at once";
  // The environment belongs to the whole process, so it is put back for later tests. The checks
  // above are EXPECTs, which carry on after a failure and so still reach this.
  if (before) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
