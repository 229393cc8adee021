// Recording and replaying runs with the real binary: a recorded autoplay run replayed headless
// prints the same level lines and leaves the same preferences and state, and so does a run
// driven by keys and the wheel; a foreign, damaged or
// mismatched recording is refused with status 2; a recording cut off by SIGKILL replays up to
// where it stopped.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/input/Recording.h"
#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

namespace fs = std::filesystem;
using e2e::Finished;
using e2e::RunDoorrace;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of `out` that start with one of `starts`.
std::vector<std::string> LinesStarting(const std::string& out, std::initializer_list<const char*> starts) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    for (const char* start : starts)
      if (line.starts_with(start)) lines.push_back(line);
  return lines;
}

std::vector<std::string> LevelLines(const std::string& out) { return LinesStarting(out, {"level ", "done "}); }
std::vector<std::string> Digest(const std::string& out) { return LinesStarting(out, {"state digest "}); }

TEST(Replay, ARecordedAutoplayRunReplaysToTheSameLinesPreferencesAndState) {
  testsupport::TempFolder temp;
  Finished recorded = RunDoorrace({"--headless", "--autoplay", "--levels", "5", "--seed", "11", "--record",
                                   temp / "run.rec", "--save-dir", temp / "recorded"},
                                  300);
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  ASSERT_EQ(LevelLines(recorded.out).size(), 6u) << recorded.out;  // five levels and the summary
  ASSERT_EQ(Digest(recorded.out).size(), 1u) << recorded.out;
  // The replay takes its flags and seed from the file, and saves into a folder of its own.
  Finished replayed = RunDoorrace({"--headless", "--replay", temp / "run.rec", "--save-dir", temp / "replayed"}, 300);
  EXPECT_EQ(replayed.status, recorded.status) << replayed.err;
  EXPECT_EQ(LevelLines(replayed.out), LevelLines(recorded.out));
  EXPECT_EQ(Digest(replayed.out), Digest(recorded.out));
  EXPECT_EQ(ReadText(temp / "replayed/prefs.json"), ReadText(temp / "recorded/prefs.json"));
  // A run of minutes stays small.
  EXPECT_LT(fs::file_size(temp / "run.rec"), 1u << 20);
}

// What a replay relies on holds without one too: the workers' speed (three runs at once share
// the machine) moves nothing of a seeded headless run.
TEST(Replay, SeededHeadlessRunsRepeatThemselvesWhileSharingTheMachine) {
  testsupport::TempFolder temp;
  std::vector<std::unique_ptr<e2e::DoorraceProcess>> runs;
  for (int i = 0; i < 3; ++i)
    runs.push_back(std::make_unique<e2e::DoorraceProcess>(
        std::vector<std::string>{"--headless", "--autoplay", "--levels", "4", "--seed", "17", "--save-dir",
                                 temp / ("run" + std::to_string(i))}));
  std::vector<Finished> done;
  for (auto& run : runs) done.push_back(run->Wait(300));
  ASSERT_EQ(done[0].status, 0) << done[0].err;
  ASSERT_EQ(LevelLines(done[0].out).size(), 5u) << done[0].out;
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(done[i].status, 0);
    EXPECT_EQ(LevelLines(done[i].out), LevelLines(done[0].out));
    EXPECT_EQ(ReadText(temp / ("run" + std::to_string(i)) + "/prefs.json"), ReadText(temp / "run0/prefs.json"));
  }
}

TEST(Replay, AReplayStartsFromTheRecordedPreferencesAndLeavesThePlayersOwnAlone) {
  testsupport::TempFolder temp;
  fs::create_directories(temp / "player");
  const std::string before = "{\n \"Level_Index_Key\": 4,\n \"Level_Diamond_Key\": 70\n}";
  std::ofstream(temp / "player/prefs.json") << before;
  Finished recorded =
      RunDoorrace({"--headless", "--frames", "240", "--record", temp / "run.rec", "--save-dir", temp / "player"}, 60);
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const std::string after = ReadText(temp / "player/prefs.json");
  Finished replayed = RunDoorrace({"--headless", "--replay", temp / "run.rec", "--save-dir", temp / "replay"}, 60);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(Digest(replayed.out), Digest(recorded.out));
  EXPECT_EQ(ReadText(temp / "replay/prefs.json"), after);
  EXPECT_EQ(ReadText(temp / "player/prefs.json"), after);

  // Pointed at the player's own folder, a replay would start by writing the recorded preferences
  // over the progress there: it is refused and the folder is left as it was.
  Finished intoPlayers = RunDoorrace({"--headless", "--replay", temp / "run.rec", "--save-dir", temp / "player"}, 60);
  EXPECT_EQ(intoPlayers.status, 2);
  EXPECT_NE(intoPlayers.err.find("already holds saved progress"), std::string::npos) << intoPlayers.err;
  EXPECT_EQ(ReadText(temp / "player/prefs.json"), after);
}

// The keys and the wheel are input like the pointer: kept in the file as they came, and played
// back to the same end. The keyed run plays (Enter on the start panel), picks a tool, pauses and
// goes on, so it ends elsewhere than the same frames without keys.
TEST(Replay, ARunDrivenByKeysAndTheWheelIsKeptAndReplaysToTheSameState) {
  testsupport::TempFolder temp;
  Finished plain =
      RunDoorrace({"--headless", "--frames", "900", "--record", temp / "plain.rec", "--save-dir", temp / "plain"}, 60);
  ASSERT_EQ(plain.status, 0) << plain.err;
  std::string error;
  std::optional<platform::Recording> run = platform::ReadRecording(temp / "plain.rec", &error);
  ASSERT_TRUE(run) << error;
  using platform::Input;
  using platform::Key;
  auto key = [](Input::Kind kind, Key k) { return Input::Event{kind, {}, 0, k}; };
  const std::pair<size_t, std::vector<Input::Event>> typed[] = {
      {300, {key(Input::Kind::KeyDown, Key::Enter)}},
      {301, {key(Input::Kind::KeyUp, Key::Enter)}},
      {420, {key(Input::Kind::KeyDown, Key::Digit1), key(Input::Kind::KeyUp, Key::Digit1)}},
      {500, {key(Input::Kind::KeyDown, Key::Escape), key(Input::Kind::KeyUp, Key::Escape)}},
      {600, {{Input::Kind::Wheel, {375, 500}, -2}, {Input::Kind::FocusLost, {}, 0}}},
      {700, {key(Input::Kind::KeyDown, Key::P), key(Input::Kind::KeyUp, Key::P)}},
  };
  for (const auto& [frame, events] : typed) run->frames.at(frame).events = events;
  {
    platform::RecordingWriter writer;
    ASSERT_TRUE(writer.Open(temp / "keys.rec", run->header, &error)) << error;
    for (const platform::RecordedFrame& frame : run->frames) writer.Add(frame);
  }
  std::optional<platform::Recording> kept = platform::ReadRecording(temp / "keys.rec", &error);
  ASSERT_TRUE(kept) << error;
  for (const auto& [frame, events] : typed) {
    const auto& read = kept->frames.at(frame).events;
    ASSERT_EQ(read.size(), events.size()) << "frame " << frame;
    for (size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(read[i].kind, events[i].kind) << "frame " << frame;
      EXPECT_EQ(read[i].key, events[i].key) << "frame " << frame;
      EXPECT_EQ(read[i].count, events[i].count) << "frame " << frame;
      EXPECT_EQ(read[i].position, events[i].position) << "frame " << frame;
    }
  }

  Finished first = RunDoorrace({"--headless", "--replay", temp / "keys.rec", "--save-dir", temp / "first"}, 60);
  Finished second = RunDoorrace({"--headless", "--replay", temp / "keys.rec", "--save-dir", temp / "second"}, 60);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(Digest(first.out).size(), 1u) << first.out;
  EXPECT_EQ(Digest(second.out), Digest(first.out));
  EXPECT_NE(Digest(first.out), Digest(plain.out)) << "the keys played the game";
}

// A data folder that is the real one except for one table file.
std::string DataWithOtherTable(const testsupport::TempFolder& temp) {
  fs::path real = testsupport::RepoDataFolder(), copy = temp / "data";
  fs::create_directories(copy / "Config");
  for (const fs::directory_entry& e : fs::directory_iterator(real))
    if (e.path().filename() != "Config") fs::create_symlink(e.path(), copy / e.path().filename());
  bool changed = false;
  for (const fs::directory_entry& e : fs::directory_iterator(real / "Config")) {
    fs::copy_file(e.path(), copy / "Config" / e.path().filename());
    if (!changed && e.path().extension() == ".bytes") {
      std::ofstream(copy / "Config" / e.path().filename(), std::ios::app | std::ios::binary) << '\0';
      changed = true;
    }
  }
  return copy.string();
}

TEST(Replay, AForeignDamagedOrMismatchedRecordingIsRefusedWithTwo) {
  testsupport::TempFolder temp;
  ASSERT_EQ(
      RunDoorrace({"--headless", "--frames", "120", "--record", temp / "good.rec", "--save-dir", temp / "save"}, 60)
          .status,
      0);
  std::string good = ReadText(temp / "good.rec");

  std::ofstream(temp / "foreign.rec") << "level 1 config 1 doors wood winner player\n";
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x40;
  std::ofstream(temp / "damaged.rec", std::ios::binary) << flipped;
  std::string truncatedHeader = good.substr(0, 20);
  std::ofstream(temp / "stub.rec", std::ios::binary) << truncatedHeader;
  // A well-formed file from another version of the game.
  std::string error;
  std::optional<platform::Recording> other = platform::ReadRecording(temp / "good.rec", &error);
  ASSERT_TRUE(other) << error;
  other->header.gameVersion = "0.0.1";
  {
    platform::RecordingWriter writer;
    ASSERT_TRUE(writer.Open(temp / "old.rec", other->header, &error)) << error;
    for (const platform::RecordedFrame& frame : other->frames) writer.Add(frame);
  }

  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"--replay", temp / "foreign.rec"}, "not a Door Race recording"},
      {{"--replay", temp / "damaged.rec"}, "damaged"},
      {{"--replay", temp / "stub.rec"}, "damaged"},
      {{"--replay", temp / "old.rec"}, "made by Door Race 0.0.1"},
      {{"--replay", temp / "good.rec", "--data", DataWithOtherTable(temp)}, "another Config/"},
      {{"--replay", temp / "missing.rec"}, "missing.rec"},
      {{"--until", "3"}, "--until requires --replay"},
      {{"--record", temp / "x.rec", "--replay", temp / "good.rec"}, "excludes"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--headless");
    Finished f = RunDoorrace(args, 30);
    EXPECT_EQ(f.status, 2) << c.args[1] << ": " << f.err;
    EXPECT_NE(f.err.find(c.says), std::string::npos) << c.args[1] << " said: " << f.err;
    EXPECT_TRUE(Digest(f.out).empty()) << c.args[1];
  }
}

TEST(Replay, ARecordingCutOffBySigkillReplaysUpToWhereItStopped) {
  testsupport::TempFolder temp;
  std::vector<std::string> lines;
  {
    e2e::DoorraceProcess run({"--headless", "--autoplay", "--levels", "1000", "--seed", "5", "--record",
                              temp / "cut.rec", "--save-dir", temp / "recorded"});
    // Killed once a level has been decided and a moment into the next, however slow the machine.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (LevelLines(run.OutputSoFar()).empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    run.Kill(SIGKILL);
    Finished killed = run.Wait(10);
    EXPECT_EQ(killed.signal, SIGKILL);
    lines = LevelLines(killed.out);
  }
  std::string error;
  std::optional<platform::Recording> cut = platform::ReadRecording(temp / "cut.rec", &error);
  ASSERT_TRUE(cut) << error;
  EXPECT_TRUE(cut->cutOff);
  ASSERT_GT(cut->frames.size(), 60u);

  Finished replayed = RunDoorrace({"--headless", "--replay", temp / "cut.rec", "--save-dir", temp / "replayed"}, 300);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.out.find("replay: " + std::to_string(cut->frames.size()) + " frames"), std::string::npos)
      << replayed.out;
  EXPECT_NE(replayed.out.find("cut off"), std::string::npos);
  // Every level the killed run finished comes out the same. The killed run may not have printed
  // a level whose progress was still on its way to the disk, and the frame being recorded when
  // the kill came may finish one more.
  std::vector<std::string> again = LevelLines(replayed.out);
  ASSERT_GE(again.size(), lines.size());
  EXPECT_LE(again.size(), lines.size() + 2);
  EXPECT_TRUE(std::equal(lines.begin(), lines.end(), again.begin()));
}

}  // namespace
