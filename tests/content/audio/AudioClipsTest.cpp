// The game's clips: every sound the game names has its clip and every clip is named; they are
// light, set to their levels and free of clicks; the two music loops are long and seamless; and
// regenerating them from data-src/audio gives what is committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "game/model/DoorKinds.h"
#include "game/model/SoundNames.h"
#include "platform/audio/AudioDecoders.h"
#include "platform/core/FileBytes.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAudio = fs::path(DR_SOURCE_DIR) / "data/Resources/Audio";

std::shared_ptr<platform::AudioClip> Decoded(const fs::path& file) {
  return platform::DecodeOgg(platform::ReadFileBytes(file).value_or(std::vector<uint8_t>{}), file.string());
}

double Db(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

double RmsDb(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return Db(std::sqrt(sum / double(s.size())));
}

double PeakDb(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return Db(peak);
}

TEST(GameClips, EverySoundTheGameNamesHasItsClipAndEveryClipIsNamed) {
  std::set<std::string> named(SoundNames::kEffects.begin(), SoundNames::kEffects.end());
  named.insert(SoundNames::kMusic.begin(), SoundNames::kMusic.end());
  EXPECT_EQ(named.size(), SoundNames::kEffects.size() + SoundNames::kMusic.size()) << "a name listed twice";
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(kAudio)) files.insert(entry.path().stem().string());
  EXPECT_EQ(files, named);
  for (const DoorKind& kind : DoorKinds::All()) {
    const DoorSoundSet& sounds = kind.sounds;
    ASSERT_TRUE(sounds.end) << "every door kind sounds when it gives way";
    std::vector<const char*> all = sounds.hits;
    all.push_back(sounds.end);
    if (sounds.firstDamage) all.push_back(sounds.firstDamage);
    for (const char* sound : all) EXPECT_TRUE(named.contains(sound)) << sound;
  }
}

// Effects at one loudness (a few are held lower by their peak), music well under them, every
// peak under -1 dBFS, no click where an effect starts or ends, a loop whose end runs into its
// start as smoothly as its own samples run on, and all of it a light download.
TEST(GameClips, ClipsAreLightLevelledAndWithoutClicks) {
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(kAudio)) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    bytes += fs::file_size(entry.path());
    auto clip = Decoded(entry.path());
    ASSERT_TRUE(clip);
    const std::vector<int16_t>& s = clip->Samples();
    ASSERT_GT(s.size(), 100u);
    EXPECT_LE(PeakDb(s), -1.0);
    if (std::find(SoundNames::kMusic.begin(), SoundNames::kMusic.end(), name) != SoundNames::kMusic.end()) {
      EXPECT_GE(clip->Length(), 45.0f);
      EXPECT_NEAR(RmsDb(s), -28, 1.5);
      int steepest = 0;
      for (size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
      EXPECT_LE(std::abs(s.front() - s.back()), steepest) << "the loop's seam jumps";
    } else {
      EXPECT_LE(clip->Length(), 2.5f);
      EXPECT_LE(RmsDb(s), -17.5);
      EXPECT_GE(RmsDb(s), -23.0);
      // The encoder rings a little into the silence at the ends; a click would be a step.
      EXPECT_LE(Db(std::abs(s.front())), -30) << "a click at the start";
      EXPECT_LE(Db(std::abs(s.back())), -30) << "a click at the end";
    }
  }
  EXPECT_LT(bytes, 1500u * 1000u);
}

// The clips made again from their descriptions by the real tools sound as the committed ones,
// sample for sample within the encoder's rounding.
TEST(GameClips, RegeneratingTheClipsGivesWhatIsCommitted) {
  testsupport::TempFolder out("doorrace-audio-");
  const std::string command = "cd '" + std::string(DR_SOURCE_DIR) +
                              "' && python3 data-src/audio/make_sounds.py --out '" + out.Path() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << "make_sounds.py failed: it needs sox, fluidsynth, timgm6mb-soundfont and vorbis-tools (scripts/deps.sh)";
  std::set<std::string> made;
  for (const auto& entry : fs::directory_iterator(out.Path())) made.insert(entry.path().filename().string());
  std::set<std::string> committed;
  for (const auto& entry : fs::directory_iterator(kAudio)) committed.insert(entry.path().filename().string());
  EXPECT_EQ(made, committed) << "run python3 data-src/audio/make_sounds.py and commit";
  for (const std::string& name : made) {
    SCOPED_TRACE(name);
    auto fresh = Decoded(fs::path(out.Path()) / name), kept = Decoded(kAudio / name);
    ASSERT_TRUE(fresh && kept);
    ASSERT_EQ(fresh->Samples().size(), kept->Samples().size())
        << "run python3 data-src/audio/make_sounds.py and commit";
    int off = 0;
    for (size_t i = 0; i < fresh->Samples().size(); ++i)
      off = std::max(off, std::abs(fresh->Samples()[i] - kept->Samples()[i]));
    EXPECT_LE(off, 64) << "run python3 data-src/audio/make_sounds.py and commit";
  }
}

}  // namespace
