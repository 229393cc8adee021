// The SDL audio backend on SDL's dummy audio driver (it mixes in real time with no sound card):
// voices start, end by themselves, stop on request, loop, and forty at once all play; and on its
// disk driver, whose file holds what the device played; and the device a window opens ahead on a
// worker, which the next device asked for is, with the sink given then, and which has the clips
// handed to it converted to the mix format before they play.
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixSamples.h"
#include "platform/audio/SdlAudioOpening.h"
#include "platform/core/FileBytes.h"
#include "tests/support/World.h"

namespace {

using platform::AudioClip;
using platform::SdlAudioBackend;

std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1, int rate = 22050) {
  return std::make_shared<AudioClip>("tone", channels, rate,
                                     std::vector<int16_t>(static_cast<size_t>(seconds * rate * channels), 1000));
}

// Waits in real time until `done`, up to two seconds.
bool Eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 200 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

class SdlBackend : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    backend = SdlAudioBackend::Open(why);
    if (!backend) GTEST_SKIP() << "no dummy audio device: " << why;
  }
  testsupport::World world;
  std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlBackend, AVoicePlaysToItsEndOrUntilStopped) {
  platform::VoiceId once = backend->Start(Tone(0.1f), false, 1, 0);
  ASSERT_NE(once, 0u);
  EXPECT_TRUE(backend->IsPlaying(once));
  EXPECT_TRUE(Eventually([&] { return !backend->IsPlaying(once); }));

  platform::VoiceId looping = backend->Start(Tone(0.05f, 2, 44100), true, 0.5f, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(backend->IsPlaying(looping));
  backend->SetVolume(looping, 0.2f);
  backend->Stop(looping);
  EXPECT_FALSE(backend->IsPlaying(looping));
  EXPECT_FALSE(backend->IsPlaying(0));
}

TEST_F(SdlBackend, ManyVoicesAllPlayAndStaleIdsReadAsStopped) {
  auto clip = Tone(1.0f);
  std::vector<platform::VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Start(clip, false, 0.1f, 0));
  for (platform::VoiceId v : voices) {
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(backend->IsPlaying(v));
  }
  for (platform::VoiceId v : voices) backend->Stop(v);
  platform::VoiceId reuse = backend->Start(clip, false, 1, 0);
  EXPECT_TRUE(backend->IsPlaying(reuse));
  for (platform::VoiceId v : voices) EXPECT_FALSE(backend->IsPlaying(v));
}

// SDL's disk driver writes what the device plays into a file: the voices come out mixed, at their
// volume, in the device's format (a clip at another rate and channel count is converted).
TEST(SdlBackendOutput, TheDeviceHearsTheVoicesMixedAtTheirVolume) {
  std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("doorrace-audio-out-" + std::to_string(getpid()) + ".raw");
  std::filesystem::remove(file);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  testsupport::World world;
  std::string why;
  auto backend = platform::SdlAudioBackend::Open(why);
  if (!backend) GTEST_SKIP() << "no disk audio device: " << why;
  auto loud = std::make_shared<AudioClip>("loud", 2, 48000, std::vector<int16_t>(48000 * 2, 8000));
  auto soft = std::make_shared<AudioClip>("soft", 1, 24000, std::vector<int16_t>(24000, 2000));
  auto written = [&] { return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0; };
  ASSERT_NE(backend->Start(loud, true, 0.5f, 0), 0u);
  ASSERT_NE(backend->Start(soft, true, 1.0f, 0), 0u);
  // The disk driver writes as fast as it is let: on a busy machine half a second may already be in
  // the file before the second voice starts, so wait for half a second more from here.
  const uintmax_t started = written();
  EXPECT_TRUE(Eventually([&] { return written() > started + 96000; }));
  backend.reset();  // closes the device: the file is whole

  std::vector<uint8_t> bytes = platform::ReadFileBytes(file).value_or(std::vector<uint8_t>{});
  std::filesystem::remove(file);
  ASSERT_GE(bytes.size(), 4096u);
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  // The device plays silence until the voices start, maybe one buffer apart; from the moment both
  // play, every sample is 4000 + 2000, give or take what the converter's filter leaves of the soft
  // clip's change of rate.
  auto heard = [](int16_t sample) { return std::abs(sample - 6000) <= 16; };
  size_t both = 0;
  while (both + 64 < samples.size() && !std::all_of(&samples[both], &samples[both + 64], heard)) ++both;
  ASSERT_LT(both + 64, samples.size()) << "the two voices never played together";
  auto from = samples.begin() + static_cast<std::ptrdiff_t>(both);
  size_t steady = static_cast<size_t>(std::count_if(from, samples.end(), heard));
  EXPECT_GT(steady, (samples.size() - both) * 99 / 100) << "of " << samples.size() - both << " samples";
}

struct CountingSink : platform::MixSink {
  std::atomic<size_t> samples{0};
  void Write(const int16_t*, size_t count) override { samples += count; }
};

TEST(SdlAudioOpeningAhead, TheNextDeviceAskedForIsTheOneOpenedAheadWithTheSinkGivenThen) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testsupport::World world;
  platform::SdlAudioOpening opening;
  auto sink = std::make_shared<CountingSink>();
  std::string why;
  std::unique_ptr<platform::AudioBackend> device = platform::OpenAudioDevice(why, sink);
  if (!device) GTEST_SKIP() << "no dummy audio device: " << why;
  // Taken once: the opening has nothing left for a second engine, which opens its own.
  EXPECT_FALSE(platform::SdlAudioOpening::Take(why, nullptr).has_value());
  ASSERT_NE(device->Start(Tone(0.5f), false, 1, 0), 0u);
  EXPECT_TRUE(Eventually([&] { return sink->samples > 0; })) << "the device's mix never reached the sink";
}

// Asked for with a maker that answers nothing (which is not kept): only a conversion made ahead shows.
bool ConvertedAhead(const AudioClip& clip) {
  return clip.DeviceData([] { return std::shared_ptr<void>(); }) != nullptr;
}

TEST(SdlAudioOpeningAhead, AClipHandedOverIsConvertedForTheMixOnceTheDeviceHasOpened) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testsupport::World world;
  platform::SdlAudioOpening opening;
  std::shared_ptr<AudioClip> music = Tone(2.0f), click = Tone(0.1f);
  platform::SdlAudioOpening::ConvertOnceOpened(music);  // most likely while the device still opens
  std::string why;
  std::optional<std::unique_ptr<platform::SdlAudioBackend>> device = platform::SdlAudioOpening::Take(why, nullptr);
  if (!device || !*device) GTEST_SKIP() << "no dummy audio device: " << why;
  platform::SdlAudioOpening::ConvertOnceOpened(click);  // after: converted at once on a worker
  EXPECT_TRUE(Eventually([&] { return ConvertedAhead(*music) && ConvertedAhead(*click); }));
  EXPECT_NEAR(static_cast<double>(platform::MixSamplesFor(*music)->size()), 2.0 * 48000 * 2, 64)
      << "two seconds of the mix's stereo";
}

TEST(SdlAudioOpeningAhead, AnOpeningThatFailedSaysWhyConvertsNothingAndLeavesNoAudioSubsystemBehind) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testsupport::World world;
  platform::SdlAudioOpening opening;
  std::string why;
  std::optional<std::unique_ptr<platform::SdlAudioBackend>> taken = platform::SdlAudioOpening::Take(why, nullptr);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, nullptr);
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  std::shared_ptr<AudioClip> clip = Tone(0.5f);
  platform::SdlAudioOpening::ConvertOnceOpened(clip);
  EXPECT_FALSE(ConvertedAhead(*clip));
}

// An opening nobody took closes its device with it.
TEST(SdlAudioOpeningAhead, ADeviceNobodyTookClosesWithItsOpening) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testsupport::World world;
  { platform::SdlAudioOpening opening; }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  std::string why;
  EXPECT_FALSE(platform::SdlAudioOpening::Take(why, nullptr).has_value());
}

}  // namespace
