// The SDL audio backend on SDL's dummy audio driver (it mixes in real time with no sound card):
// voices start, end by themselves, stop on request, loop, and forty at once all play.
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
  platform::VoiceId once = backend->Start(Tone(0.1f), false, 1);
  ASSERT_NE(once, 0u);
  EXPECT_TRUE(backend->IsPlaying(once));
  EXPECT_TRUE(Eventually([&] { return !backend->IsPlaying(once); }));

  platform::VoiceId looping = backend->Start(Tone(0.05f, 2, 44100), true, 0.5f);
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
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Start(clip, false, 0.1f));
  for (platform::VoiceId v : voices) {
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(backend->IsPlaying(v));
  }
  for (platform::VoiceId v : voices) backend->Stop(v);
  platform::VoiceId reuse = backend->Start(clip, false, 1);
  EXPECT_TRUE(backend->IsPlaying(reuse));
  for (platform::VoiceId v : voices) EXPECT_FALSE(backend->IsPlaying(v));
}

}  // namespace
