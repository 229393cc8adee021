// Sound files decoded into clips through the resource store: WAV in several sample formats, the
// game's own Ogg Vorbis sounds (decoded on a worker), and damaged files that log and give nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/ResourceStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FileBytes.h"
#include "tests/platform/audio/WavWriter.h"
#include "tests/support/World.h"

namespace {

using platform::AudioClip;
using platform::ResourceStore;

// Writes sound files into a temporary folder, loads them through the resource store and checks the
// decoded clips. SetUp must create the Audio folder before Put can write there, and TearDown
// removes the whole tree. Load points the store at that folder first, then asks for a path without
// extension; the test of the game's own sounds skips this helper and reads from the store's
// existing root. Failures show up as a null clip plus a logged error naming the file.
class AudioClips : public testing::Test {
 protected:
  testsupport::World world;
  std::string folder = testsupport::MakeTempFolder("doorrace-audio-");

  void SetUp() override { std::filesystem::create_directories(folder + "/Audio"); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    audiotest::WriteFile(folder + "/Audio/" + name, bytes);
  }
  std::shared_ptr<AudioClip> Load(const std::string& path) {
    ResourceStore::Current().SetRoot(folder);
    return ResourceStore::Current().Load<AudioClip>(path);
  }
};

struct WavCase {
  float seconds;
  int rate, channels, bits;
};

TEST_F(AudioClips, WavFilesOfEveryCommonLayoutDecodeWithTheirLength) {
  const WavCase cases[] = {{0.5f, 8000, 1, 16}, {0.25f, 22050, 2, 16}, {1.0f, 11025, 1, 8}, {0.1f, 44100, 2, 8}};
  int n = 0;
  for (const WavCase& c : cases) {
    std::string name = "tone" + std::to_string(n++);
    Put(name + ".wav", audiotest::ToneWav(c.seconds, c.rate, c.channels, c.bits));
    auto clip = Load("Audio/" + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Frequency(), c.rate);
    // Length counts frames, not single samples, so stereo must not double it. The tolerance covers
    // rounding to whole frames: 0.25 s at 22050 Hz is 5512.5 frames, and half a frame is about
    // 0.00002 s.
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-3) << name;
  }
}

TEST_F(AudioClips, EightBitSamplesAreWidenedNotTruncated) {
  Put("loud.wav", audiotest::ToneWav(0.05f, 8000, 1, 8));
  auto clip = Load("Audio/loud");
  ASSERT_TRUE(clip);
  int16_t peak = 0;
  for (int16_t s : clip->Samples()) peak = std::max<int16_t>(peak, s);
  // Half scale in eight bits is about 64 steps from the centre, and 64 * 256 = 16384. Samples
  // copied without scaling could not exceed 255, far below this bound.
  EXPECT_GT(peak, 12000);  // a half-scale sine: about 16000
}

TEST_F(AudioClips, TheGamesOwnSoundsDecode) {
  ResourceStore& store = ResourceStore::Current();
  for (const char* name : {"UIButton", "diamond"}) {
    auto clip = store.Load<AudioClip>(std::string("Audio/") + name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->Name(), name);
    EXPECT_GT(clip->Length(), 0.05f);
    EXPECT_LT(clip->Length(), 1.0f);
  }
}

TEST_F(AudioClips, DamagedFilesLogAndGiveNothing) {
  std::vector<uint8_t> wav = audiotest::ToneWav(0.2f);
  // A plain WAV header takes 44 bytes, so 20 leave the format description incomplete.
  wav.resize(20);  // the header breaks off
  Put("cut.wav", wav);
  // An Ogg stream must begin with the letters OggS, which a run of one repeated byte cannot
  // contain.
  Put("noise.ogg", std::vector<uint8_t>(300, 0x5a));
  EXPECT_FALSE(Load("Audio/cut"));
  EXPECT_FALSE(Load("Audio/noise"));
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "cut.wav"));
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "noise.ogg"));
}

// The samples of an Ogg clip are decoded on a worker; a stream whose header reads but whose
// audio is damaged gives a clip that stays silent and logs why.
TEST_F(AudioClips, AnOggStreamDamagedPastItsHeaderGivesASilentClipAndLogs) {
  std::vector<uint8_t> bytes =
      *platform::ReadFileBytes(std::string(DR_SOURCE_DIR) + "/data/Resources/Audio/menuMusic.ogg");
  size_t firstPage = 27 + bytes[26];
  for (size_t i = 0; i < bytes[26]; ++i) firstPage += bytes[27 + i];
  for (size_t i = firstPage + 4; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131);
  Put("broken.ogg", bytes);
  auto clip = Load("Audio/broken");
  ASSERT_TRUE(clip) << "the header names a Vorbis stream";
  EXPECT_EQ(clip->Channels(), 1);  // the loops are mono at 22.05 kHz
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "broken.ogg"));
}

}  // namespace
