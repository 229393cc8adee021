// Whole games of the real doorrace binary with the bot: forty levels through the cycle with their
// diamonds, ads and outfits, a person taking the video on about half of the wins, an idle player losing and replaying,
// a person's first five levels mostly won, progress kept across runs and across a kill in the middle of a level, a run
// that could save nothing, and a second game on the same save folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Finished;

struct LevelLine {
  int index = 0, config = 0;
  std::string doors, winner;
  float seconds = 0, behind = 0;
  int diamonds = 0;
};

std::vector<LevelLine> LevelLines(const std::string& out) {
  static const std::regex line(
      R"(level (\d+) config (\d+) doors ([A-Za-z,]+) winner (player|rival) seconds ([0-9.]+) behind ([0-9.]+) diamonds (\d+))");
  std::vector<LevelLine> lines;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    lines.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3], m[4], std::stof(m[5]), std::stof(m[6]), std::stoi(m[7])});
  }
  return lines;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int SavedInt(const std::string& saveFolder, const char* key, int absent) {
  nlohmann::json prefs = nlohmann::json::parse(ReadFile(saveFolder + "/prefs.json"), nullptr, false);
  return prefs.is_object() && prefs.contains(key) ? prefs[key].get<int>() : absent;
}

int SavedLevelIndex(const std::string& saveFolder) { return SavedInt(saveFolder, "Level_Index_Key", 1); }

struct LoggedEvent {
  std::string name;
  nlohmann::json parameters;
  int Int(const char* parameter) const { return std::stoi(parameters.at(parameter).get<std::string>()); }
};

std::vector<LoggedEvent> LoggedEvents(const std::string& saveFolder) {
  std::vector<LoggedEvent> events;
  std::ifstream in(saveFolder + "/analytics/events.jsonl");
  for (std::string line; std::getline(in, line);) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.contains("name"))
      events.push_back({event["name"].get<std::string>(), event.value("parameters", nlohmann::json::object())});
  }
  return events;
}

std::vector<std::string> LoggedEventNames(const std::string& saveFolder) {
  std::vector<std::string> names;
  for (const LoggedEvent& event : LoggedEvents(saveFolder)) names.push_back(event.name);
  return names;
}

// After 600 seconds the run is killed and its status stays -1, so a hang fails the callers' checks
// for status 0.
Finished Autoplay(const std::string& save, int levels, const std::string& bot = "best", uint64_t seed = 7) {
  return e2e::RunDoorrace({"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed",
                           std::to_string(seed), "--bot", bot, "--save-dir", save},
                          600);
}

// The outfits the best bot bought on the start panels, in order: the cheapest it could afford
// each time, each put on at once.
struct Purchases {
  std::vector<int> ids, prices;
  std::vector<int> spentBeforeLevel;  // by level from 0: diamonds spent on the start panel before it began
};

Purchases ShopEvents(const std::vector<LoggedEvent>& events, size_t levels) {
  Purchases bought;
  bought.spentBeforeLevel.assign(levels + 1, 0);
  size_t level = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].name == "level_start") ++level;
    if (events[i].name != "shop_buy") continue;
    bought.ids.push_back(events[i].Int("outfit_id"));
    bought.prices.push_back(events[i].Int("price"));
    bought.spentBeforeLevel[std::min(level, levels)] += events[i].Int("price");
    EXPECT_TRUE(i + 1 < events.size() && events[i + 1].name == "shop_select" &&
                events[i + 1].Int("outfit_id") == bought.ids.back())
        << "a bought outfit is put on at once";
  }
  return bought;
}

TEST(Autoplay, FortyLevelsThroughTheCycleAllWonWithTheirAdsAndTheIndexDiamondsAndOutfitsSaved) {
  testsupport::TempFolder temp;
  Finished f = Autoplay(temp / "save", 40);
  ASSERT_EQ(f.status, 0) << f.err;
  std::vector<LevelLine> lines = LevelLines(f.out);
  ASSERT_EQ(lines.size(), 40u) << f.out;
  const std::vector<LoggedEvent> events = LoggedEvents(temp / "save");
  const Purchases bought = ShopEvents(events, lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].index, static_cast<int>(i) + 1);
    EXPECT_EQ(lines[i].winner, "player") << "level " << i + 1;
    EXPECT_GT(lines[i].seconds, 0);
    EXPECT_GT(lines[i].behind, 0) << "the rival is stopped short of the end";
    // Every win is worth at least the first level's base award, after what the shop took.
    const int before = i == 0 ? 0 : lines[i - 1].diamonds;
    EXPECT_GE(lines[i].diamonds - before + bought.spentBeforeLevel[i], 10) << "level " << i + 1;
  }
  // The outfits come in the shop's order, cheapest first, and the last one bought is worn.
  ASSERT_GE(bought.ids.size(), 5u) << "forty levels with their videos buy several outfits";
  for (size_t i = 1; i < bought.ids.size(); ++i) EXPECT_GT(bought.prices[i], bought.prices[i - 1]);
  std::string owned;
  for (int id : bought.ids) owned += (owned.empty() ? "" : "|") + std::to_string(id);
  nlohmann::json prefs = nlohmann::json::parse(ReadFile(temp / "save/prefs.json"));
  EXPECT_EQ(prefs.value("Outfit_Owned_Key", ""), owned);
  EXPECT_EQ(SavedInt(temp / "save", "Outfit_Selected_Key", 0), bought.ids.back());
  // Past the last configured level the cycle levels come round, in order.
  const int cycle[] = {21, 24, 27, 29};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[36 + static_cast<size_t>(i)].config, cycle[i]);
  EXPECT_NE(f.out.find("done 40 levels 40 won"), std::string::npos);
  EXPECT_EQ(SavedLevelIndex(temp / "save"), 41);
  EXPECT_EQ(SavedInt(temp / "save", "Level_Diamond_Key", 0), lines.back().diamonds);
  // Each level: the video for three times the award shown and ended on its win panel, then the
  // interstitial after its continue every third level from the first (the shipped pacing).
  std::vector<std::vector<std::string>> levels;
  for (const LoggedEvent& event : events) {
    const std::string& name = event.name;
    if (name == "level_start") levels.emplace_back();
    if (!levels.empty() && (name.rfind("Video_", 0) == 0 || name.rfind("Inter_", 0) == 0 || name == "level_victor"))
      levels.back().push_back(name);
  }
  ASSERT_EQ(levels.size(), 40u);
  for (size_t i = 0; i < levels.size(); ++i) {
    std::vector<std::string> expected = {"Video_show_all", "Video_show_win", "Video_end_all", "Video_end_win",
                                         "level_victor"};
    if (i % 3 == 0) expected.insert(expected.end(), {"Inter_show_continue", "Inter_end_continue"});
    EXPECT_EQ(levels[i], expected) << "level " << i + 1;
  }
}

TEST(Autoplay, AnIdleLevelIsLostAndReplayedWithTheSameConfig) {
  testsupport::TempFolder temp;
  Finished f = Autoplay(temp / "save", 2, "idle");
  ASSERT_EQ(f.status, 0) << f.err;
  std::vector<LevelLine> lines = LevelLines(f.out);
  ASSERT_EQ(lines.size(), 2u) << f.out;
  for (const LevelLine& l : lines) {
    EXPECT_EQ(l.index, 1);
    EXPECT_EQ(l.winner, "rival");
    EXPECT_GT(l.behind, 0);
    EXPECT_EQ(l.diamonds, 0) << "a lost level awards nothing";
  }
  EXPECT_EQ(lines[0].config, lines[1].config);
  EXPECT_EQ(lines[0].doors, lines[1].doors);
  EXPECT_NE(f.out.find("done 2 levels 0 won"), std::string::npos);
  std::vector<std::string> events = LoggedEventNames(temp / "save");
  auto fail = std::find(events.begin(), events.end(), "level_fail");
  ASSERT_NE(fail, events.end());
  EXPECT_NE(std::find(fail, events.end(), "level_replay"), events.end()) << "a replay after the failure";
  EXPECT_EQ(SavedLevelIndex(temp / "save"), 1);
}

// A person meets the five door kinds in the first five levels and should win most of them: the
// human bot over three seeds, five decided levels each (a loss is replayed and counts as one).
TEST(Autoplay, APersonWinsMostOfTheFirstFiveLevels) {
  int won = 0, decided = 0;
  for (uint64_t seed : {1, 2, 3}) {
    testsupport::TempFolder temp;
    Finished f = Autoplay(temp / "save", 5, "human", seed);
    ASSERT_EQ(f.status, 0) << f.err;
    std::vector<LevelLine> lines = LevelLines(f.out);
    ASSERT_EQ(lines.size(), 5u) << f.out;
    for (const LevelLine& l : lines) {
      EXPECT_LE(l.index, 5);
      won += l.winner == "player";
    }
    decided += static_cast<int>(lines.size());
  }
  std::printf("the human bot won %d of %d\n", won, decided);
  EXPECT_GE(won, 12);
}

// A person takes the win panel's video about half the time: fifteen levels of the human bot on a
// fixed seed, the videos counted against the wins.
TEST(Autoplay, APersonTakesTheVideoOnAboutHalfOfTheWins) {
  testsupport::TempFolder temp;
  Finished f = Autoplay(temp / "save", 15, "human", 4);
  ASSERT_EQ(f.status, 0) << f.err;
  int wins = 0, videos = 0;
  for (const std::string& name : LoggedEventNames(temp / "save")) {
    wins += name == "level_victor";
    videos += name == "Video_show_win";
  }
  std::printf("the human bot took %d videos on %d wins\n", videos, wins);
  ASSERT_GE(wins, 10);
  EXPECT_GE(videos * 10, wins * 3);
  EXPECT_LE(videos * 10, wins * 7);
}

TEST(Autoplay, ASaveFolderKeptAcrossTwoRunsGoesOnAtTheNextLevel) {
  testsupport::TempFolder temp;
  ASSERT_EQ(Autoplay(temp / "save", 2).status, 0);
  Finished second = Autoplay(temp / "save", 1);
  ASSERT_EQ(second.status, 0) << second.err;
  std::vector<LevelLine> lines = LevelLines(second.out);
  ASSERT_EQ(lines.size(), 1u) << second.out;
  // Two wins from level 1 leave index 3 in the folder; the second run plays that level and leaves
  // 4.
  EXPECT_EQ(lines[0].index, 3);
  EXPECT_EQ(lines[0].config, 3);
  EXPECT_EQ(SavedLevelIndex(temp / "save"), 4);
}

// A level's line is printed only once the progress it reports is on disk: a kill right after a
// line, in the middle of the next level, keeps every level the lines report.
TEST(Autoplay, AKillInTheMiddleOfALevelLosesNoSavedProgress) {
  testsupport::TempFolder temp;
  std::string save = temp / "save";
  std::vector<LevelLine> printed;
  {
    e2e::DoorraceProcess game({"--headless", "--autoplay", "--levels", "10", "--seed", "3", "--save-dir", save});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (LevelLines(game.OutputSoFar()).size() < 2 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    game.Kill(SIGKILL);
    Finished killed = game.Wait(10);
    EXPECT_EQ(killed.signal, SIGKILL);
    printed = LevelLines(killed.out);
  }
  ASSERT_GE(printed.size(), 2u);
  const LevelLine& last = printed.back();
  const int promised = last.winner == "player" ? last.index + 1 : last.index;
  int saved = SavedLevelIndex(save);
  EXPECT_GE(saved, promised) << "the line of level " << last.index << " was printed before its progress was on disk";
  // What the shop took on the start panel after that line is spent, not lost.
  const auto won =
      std::count_if(printed.begin(), printed.end(), [](const LevelLine& l) { return l.winner == "player"; });
  int victories = 0, spentSince = 0;
  for (const LoggedEvent& event : LoggedEvents(save)) {
    victories += event.name == "level_victor";
    if (event.name == "shop_buy" && victories >= won) spentSince += event.Int("price");
  }
  EXPECT_GE(SavedInt(save, "Level_Diamond_Key", 0) + spentSince, last.diamonds);
  Finished next = Autoplay(save, 1);
  ASSERT_EQ(next.status, 0) << next.err;
  std::vector<LevelLine> lines = LevelLines(next.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].index, saved);
}

// Every write of the store fails (a folder stands where its temp file goes, as a read-only or
// full disk refuses the file): the run says so last and ends with 1.
TEST(Autoplay, ARunThatCouldSaveNothingEndsWithOneAndSaysSo) {
  testsupport::TempFolder temp;
  std::string save = temp / "save";
  std::filesystem::create_directories(save + "/prefs.json.tmp");
  Finished f = Autoplay(save, 2);
  EXPECT_EQ(f.status, 1) << f.out << f.err;
  EXPECT_EQ(f.out.find("done "), std::string::npos) << f.out;
  EXPECT_TRUE(LevelLines(f.out).empty()) << "no line promises progress that is not on disk:\n" << f.out;
  std::string out = f.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  std::string lastLine = out.substr(out.find_last_of('\n') + 1);
  EXPECT_EQ(lastLine.rfind("progress not saved from level 1 on: ", 0), 0u) << f.out;
  EXPECT_NE(lastLine.find("prefs.json.tmp"), std::string::npos) << "and why: " << lastLine;
}

TEST(Autoplay, ASecondGameOnTheSameSaveFolderIsRefusedWithTwo) {
  testsupport::TempFolder temp;
  std::string save = temp / "save";
  e2e::DoorraceProcess first({"--headless", "--autoplay", "--levels", "10", "--seed", "3", "--save-dir", save});
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (LevelLines(first.OutputSoFar()).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(LevelLines(first.OutputSoFar()).empty());
  Finished second = Autoplay(save, 1);
  EXPECT_EQ(second.status, 2) << second.out;
  EXPECT_NE(second.err.find("'" + save + "'"), std::string::npos) << second.err;
  EXPECT_TRUE(LevelLines(second.out).empty()) << second.out;
  first.Kill(SIGKILL);
  first.Wait(10);
  EXPECT_EQ(Autoplay(save, 1).status, 0) << "the lock goes with the process that held it";
}

}  // namespace
