// What the doorrace binary answers to bad input: flags, the log file, the data folder, a scene,
// template, table or font that cannot be loaded. Each case runs the real binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/FileBytes.h"
#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using e2e::Finished;
using e2e::RunDoorrace;

// Checks that the game refuses bad input by itself, with exit status 2 and a message on standard
// error that names the problem, and that good input still ends with 0. Most cases are rows of a
// table, each pairing the input with a piece of text the message must contain. Every run has a
// time limit; one still going then is killed and reports status -1, so a hang fails the same check
// as a wrong answer.
struct BadFlag {
  std::vector<std::string> args;
  std::string says;
};

TEST(RunnerAnswers, BadOrUnknownFlagsExitWithTwoAndSayWhatWasExpected) {
  // Some rows look almost valid: 1e3 must not be read as 1 or 1000, and 0x10 is a width of 0 and a
  // height of 10, not a hexadecimal number.
  const BadFlag cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--frames", "abc"}, "'abc' is not a whole number; expected one in range 1 to 1000000000"},
      {{"--frames", "0"}, "0 not in range 1 to 1000000000"},
      {{"--levels", "1e3"}, "not a whole number"},
      {{"--screen", "750"}, "expected WIDTHxHEIGHT"},
      {{"--screen", "0x10"}, "not in range 1 to 8192"},
      {{"--shoot", "nothing.png"}, "expected NAME=FILE"},
      {{"--shoot", "credits=c.png"}, "'credits' is no moment"},
      {{"--bot", "best"}, "--bot requires --autoplay"},
      {{"--autoplay", "--bot", "clever"}, "clever"},
      {{"--data", "/no/such/folder"}, "/no/such/folder"},
      {{"--headless", "--screenshot", "x.png"}, "need a window"},
  };
  for (const BadFlag& c : cases) {
    Finished f = RunDoorrace(c.args, 20);
    EXPECT_EQ(f.status, 2) << c.args.front();
    // EXPECT and not ASSERT, so one failing row does not hide the rows after it.
    EXPECT_NE(f.err.find(c.says), std::string::npos) << c.args.front() << " said: " << f.err;
  }
}

TEST(RunnerAnswers, HelpNamesEveryFlagAndExitsWithZero) {
  Finished f = RunDoorrace({"--help"}, 20);
  EXPECT_EQ(f.status, 0);
  for (const char* flag :
       {"--headless", "--autoplay", "--levels", "--seed", "--bot", "--data", "--save-dir", "--screen", "--frames",
        "--screenshot", "--shoot", "--exit-when-ready", "--log", "--audio-out"})
    EXPECT_NE(f.out.find(flag), std::string::npos) << flag;
}

TEST(RunnerAnswers, LogIntoAMissingFolderIsRefusedAndMakesNoFolder) {
  testsupport::TempFolder temp;
  std::string missing = temp / "not-there";
  Finished f = RunDoorrace({"--headless", "--frames", "2", "--log", missing + "/run.log"}, 20);
  EXPECT_EQ(f.status, 2);
  EXPECT_NE(f.err.find("does not exist"), std::string::npos) << f.err;
  EXPECT_FALSE(std::filesystem::exists(missing));

  Finished ok =
      RunDoorrace({"--headless", "--frames", "2", "--log", temp / "run.log", "--save-dir", temp / "save"}, 20);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_TRUE(std::filesystem::exists(temp / "run.log"));
}

// A copy of the shipped data folder with one file replaced (or removed when `content` is empty).
std::string DataWith(const testsupport::TempFolder& temp, const std::string& relative, const std::string& content) {
  // The shipped folder is only read; the change is made in the copy. The copy does not overwrite
  // existing files and throws if it meets one, so each call needs a TempFolder of its own.
  std::string data = temp / "data";
  std::filesystem::copy(testsupport::RepoDataFolder(), data, std::filesystem::copy_options::recursive);
  // Removed in both cases: with empty `content` nothing is written back and the file stays
  // missing.
  std::filesystem::remove(data + "/" + relative);
  if (!content.empty()) temp.Write("data/" + relative, content);
  return data;
}

struct BadFile {
  std::string file;     // in the data folder
  std::string content;  // empty: the file is missing
  std::string says;
};

// The first part of the shipped font.
std::string FontCutTo(int percent) {
  std::vector<uint8_t> font =
      platform::ReadFileBytes(testsupport::RepoDataFolder() + "/Resources/Fonts/DejaVuSans.ttf").value();
  return std::string(font.begin(), font.begin() + static_cast<long>(font.size() * percent / 100));
}

// Each run would go on for ever (--exit-when-ready never comes): only the failure ends it.
TEST(RunnerAnswers, DataThatCannotBeLoadedEndsAHeadlessRunWithTwoAndItsMessage) {
  const BadFile cases[] = {
      {"Resources/Fonts/DejaVuSans.ttf", FontCutTo(40), "Fonts/DejaVuSans.ttf"},
      {"Scenes/Start.json", "{ damaged", "Start.json"},
      {"Scenes/Start.json", "", "Start"},
      {"Scenes/Main.json", "", "Main"},
      {"Resources/UI/Load/LoadPanel.json", "", "UI/Load/LoadPanel"},
      {"Resources/UI/Load/LoadPanel.json", "[1, 2", "LoadPanel"},
      {"Config/LevelConfig.bytes", "\x01\x02 not a table", "LevelConfig"},
      {"Config/DoorConfig.bytes", "", "DoorConfig"},
  };
  for (const BadFile& c : cases) {
    testsupport::TempFolder temp;
    std::string save = temp / "save";
    Finished f = RunDoorrace(
        {"--headless", "--exit-when-ready", "--data", DataWith(temp, c.file, c.content), "--save-dir", save}, 30);
    EXPECT_EQ(f.status, 2) << c.file << ": " << f.out << f.err;
    EXPECT_NE(f.err.find(c.says), std::string::npos) << c.file << ": " << f.err;
    EXPECT_EQ(f.out.find("ready"), std::string::npos) << c.file;
  }
}

// The JSON parser alone takes a NUL byte for the end of the text: a file the start-up reads,
// followed by "\0\0junk", must be refused by name all the same. Settings fall back to their
// defaults, as for any damaged settings file.
TEST(RunnerAnswers, AJsonFileWithBytesAfterItsDocumentIsRefusedByName) {
  struct Case {
    std::string file;
    int status;
    std::string says;
  } cases[] = {
      {"Scenes/Start.json", 2, "Scenes/Start.json"},
      {"Scenes/Main.json", 2, "Scenes/Main.json"},
      {"Resources/UI/Load/LoadPanel.json", 2, "UI/Load/LoadPanel.json"},
      {"Resources/UI/CommonAtlas.atlas.json", 2, "CommonAtlas.atlas.json"},
      {"settings.json", 0, "settings.json is damaged (bytes after the end of the JSON document"},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder temp;
    std::ifstream shipped(testsupport::RepoDataFolder() + "/" + c.file, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    Finished f = RunDoorrace({"--headless", "--exit-when-ready", "--data",
                              DataWith(temp, c.file, whole + std::string("\0\0junk", 6)), "--save-dir", temp / "save"},
                             30);
    EXPECT_EQ(f.status, c.status) << c.file << ": " << f.out << f.err;
    EXPECT_NE((f.out + f.err).find(c.says), std::string::npos) << c.file << ": " << f.out << f.err;
  }
}

// A table that reads as a table but holds a value the game cannot use: the run ends like one
// with a damaged file, and the log says which row and field.
TEST(RunnerAnswers, ATableWithABrokenValueEndsAHeadlessRunWithTwoNamingItsRowAndField) {
  testsupport::TempFolder temp;
  std::ifstream shipped(testsupport::RepoDataFolder() + "/Config/DoorConfig.bytes", std::ios::binary);
  std::string table((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  // The glass door's hit points (after its name and its wait) set to 0.
  table.replace(table.find("GlassDoor") + 9 + 4, 4, std::string(4, '\0'));
  Finished f = RunDoorrace({"--headless", "--exit-when-ready", "--data",
                            DataWith(temp, "Config/DoorConfig.bytes", table), "--save-dir", temp / "save"},
                           30);
  EXPECT_EQ(f.status, 2) << f.out << f.err;
  EXPECT_NE(f.err.find("Config/DoorConfig.bytes"), std::string::npos) << f.err;
  EXPECT_NE((f.out + f.err).find("row 2 (Id 2), field Hp"), std::string::npos) << f.out << f.err;
}

}  // namespace
