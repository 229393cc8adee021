// --audio-out on the real binary: a seeded headless level gives the same WAV file twice, sample
// for sample, and it is not silence; a file that cannot be made is refused with status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/FileBytes.h"
#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Finished;
using e2e::RunDoorrace;

// The size of a plain PCM WAV header: 12 bytes of RIFF, 24 of format, 8 before the samples.
constexpr size_t kWavHeader = 44;

std::vector<uint8_t> PlayedLevel(const testsupport::TempFolder& temp, const std::string& name) {
  // Each name has its own save folder, so the second run starts at the first level too instead of
  // going on from the first run's progress.
  Finished f = RunDoorrace({"--headless", "--autoplay", "--levels", "1", "--seed", "7", "--save-dir", temp / name,
                            "--audio-out", temp / (name + ".wav")});
  EXPECT_EQ(f.status, 0) << f.err;
  // An unreadable file becomes an empty vector, which the caller's size check then stops.
  return platform::ReadFileBytes(temp / (name + ".wav")).value_or(std::vector<uint8_t>{});
}

TEST(AudioOut, ASeededHeadlessRunWritesTheSameSoundEachTime) {
  testsupport::TempFolder temp;
  std::vector<uint8_t> first = PlayedLevel(temp, "first"), second = PlayedLevel(temp, "second");
  // 48000 frames of 4 bytes for 5 seconds is 960000 bytes past the header. It must be an ASSERT,
  // since the lines below read and subtract from that size.
  ASSERT_GT(first.size(), kWavHeader + 48000 * 4 * 5) << "at least five seconds of a level";
  EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "RIFF");
  EXPECT_TRUE(first == second) << "the same seed gave another mix";
  // Two bytes a sample; the division drops an odd last byte, so the copy stays within the file.
  std::vector<int16_t> samples((first.size() - kWavHeader) / 2);
  std::memcpy(samples.data(), first.data() + kWavHeader, samples.size() * 2);
  size_t sounding =
      static_cast<size_t>(std::count_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; }));
  EXPECT_GT(sounding, samples.size() / 2) << "the music and the effects play through the level";
}

TEST(AudioOut, AFileThatCannotBeMadeIsBadInput) {
  testsupport::TempFolder temp;
  // The temporary folder starts empty, so the parents of the path are missing.
  Finished f = RunDoorrace({"--headless", "--frames", "2", "--audio-out", temp / "no/such/folder/out.wav"}, 20);
  EXPECT_EQ(f.status, 2);
  EXPECT_NE(f.err.find("--audio-out"), std::string::npos) << f.err;
}

}  // namespace
