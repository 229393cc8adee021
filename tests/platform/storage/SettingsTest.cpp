// The settings reader: dotted paths into nested objects, fallbacks for what is missing, mistyped
// or out of range, and a missing or damaged file that leaves the built-in defaults in force.
#include <gtest/gtest.h>

#include "platform/storage/Paths.h"
#include "platform/storage/Settings.h"
#include "tests/support/DataFolderTest.h"

using platform::LogLevel;
using platform::Settings;

namespace {

// Puts a settings.json into the test's data folder and reads it back through the static Settings
// getters, with warnings and errors checked in the log of the fixture's world. The parsed file is
// held between calls, so each test decides when it is read again: through WriteSettings, a bare
// Reload, or a change of data folder.
class SettingsTest : public testsupport::DataFolderTest {
 protected:
  void WriteSettings(const std::string& text) {
    Write(Settings::kFileName, text);
    // Without this, a getter that had already run would go on answering from the text read before.
    Settings::Reload();
  }
};

TEST_F(SettingsTest, ReadsDottedPathsIntoNestedObjects) {
  WriteSettings(R"({"adConfig": {"server": "http://127.0.0.1:9", "retry": {"count": 3}},
                    "social": {"failInit": true}, "top": "plain"})");
  EXPECT_EQ(Settings::GetString("adConfig.server"), "http://127.0.0.1:9");
  EXPECT_EQ(Settings::GetInt("adConfig.retry.count"), 3);
  EXPECT_TRUE(Settings::GetBool("social.failInit"));
  EXPECT_EQ(Settings::GetString("top"), "plain");
  EXPECT_EQ(Settings::GetString("adConfig.missing", "dflt"), "dflt");
  EXPECT_EQ(Settings::GetString("top.deeper", "dflt"), "dflt") << "a path through a text";
  EXPECT_EQ(Settings::GetInt("nothing.here", 7), 7);
}

TEST_F(SettingsTest, AMistypedOrOutOfRangeValueIsLoggedAndReadsAsTheFallback) {
  WriteSettings(
      R"({"n": "12", "big": 99999999999, "neg": -2147483648, "flag": 1, "s": 5, "nul": null, "key": "s3cr3t"})");
  struct Case {
    const char* key;
    // The fallback is -1, so an expected -1 means the value was refused: 99999999999 is above
    // 2147483647. The smallest int is written as a subtraction because 2147483648 alone does not
    // fit an int.
    int expected;
  } cases[] = {{"n", -1}, {"big", -1}, {"neg", -2147483647 - 1}, {"flag", 1}};
  for (const Case& c : cases) EXPECT_EQ(Settings::GetInt(c.key, -1), c.expected) << c.key;
  // The same 1 that GetInt accepts is no bool. The fallback is false, so a 1 converted to true
  // would show.
  EXPECT_FALSE(Settings::GetBool("flag", false));
  EXPECT_EQ(Settings::GetString("s", "x"), "x");
  EXPECT_EQ(Settings::GetString("nul", "x"), "x") << "null is as good as absent";
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Warning, "Setting 'big' is not a whole number"));
  EXPECT_EQ(Settings::GetInt("key", -1), -1);
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Warning,
                                        "Setting 'key' is not a whole number in the Int32 range (it is a string)"));
  EXPECT_FALSE(GetWorld().Log().Contains("s3cr3t")) << "settings hold keys: a value never reaches the log";
  // The loop above has already logged 'big', so the log must be emptied before a second read can
  // prove that it adds nothing.
  GetWorld().Log().Clear();
  Settings::GetInt("big", -1);
  EXPECT_FALSE(GetWorld().Log().Contains("'big'")) << "each mistyped key is logged once";
}

TEST_F(SettingsTest, AMissingOrDamagedFileIsLoggedAndTheDefaultsHold) {
  Settings::Reload();
  EXPECT_EQ(Settings::GetString("adConfig.server", "builtin"), "builtin");
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Warning, "No settings file"));
  for (const char* damaged : {R"({"adConfig": {"server": )", "[1, 2]", ""}) {
    WriteSettings(damaged);
    // The log is cleared after Reload and the error is still expected below, so the file has to be
    // parsed by the getter and not by Reload.
    GetWorld().Log().Clear();
    EXPECT_EQ(Settings::GetInt("adConfig.port", 80), 80) << damaged;
    EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "is damaged")) << damaged;
  }
}

TEST_F(SettingsTest, IsReadOnceAndAgainWhenTheDataFolderChanges) {
  WriteSettings(R"({"a": 1})");
  EXPECT_EQ(Settings::GetInt("a"), 1);
  // Write alone changes the file without a Reload, which leaves the values already read in force.
  Write(Settings::kFileName, R"({"a": 2})");
  EXPECT_EQ(Settings::GetInt("a"), 1) << "read once, on first use";
  platform::Paths::SetDataFolder(testsupport::RepoDataFolder());
  EXPECT_EQ(Settings::GetInt("a", -5), -5);
  EXPECT_EQ(Settings::GetString("analytics.collector", "unset"), "") << "the shipped file names the key";
}

}  // namespace
