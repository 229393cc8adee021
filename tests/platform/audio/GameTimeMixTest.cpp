// The mix made in the frames' own time (headless with an output): a sound is heard from the end
// of the frame that started it, for exactly its clip's length, at its volume and pan; the frame
// count follows the clock without drift; and the WAV sink writes a file any player reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixFormat.h"
#include "platform/audio/WavFileSink.h"
#include "platform/core/FileBytes.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "tests/support/MixCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;
using testsupport::MixCapture;

// A constant level, in the mix format already.
std::shared_ptr<AudioClip> Level(int16_t value, double seconds) {
  size_t frames = MixCapture::FrameAt(seconds);
  return std::make_shared<AudioClip>("level", platform::kMixChannels, platform::kMixFrequency,
                                     std::vector<int16_t>(frames * platform::kMixChannels, value));
}

TEST(GameTimeMix, ASoundIsHeardFromItsFramesEndForItsLengthAtItsVolumeAndPan) {
  testsupport::World world;
  auto capture = std::make_shared<MixCapture>();
  platform::AudioSystem::Current().SetOutput(capture);
  auto* source = platform::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
  const double start = platform::Time::Current().realtimeSinceStartup;

  world.Step(3);
  const size_t startedAt = capture->Frames();
  source->SetVolume(0.5f);
  source->PlayOneShot(Level(8000, 0.1), 1.0f, 0.5f);  // half right: the left at half its level
  EXPECT_TRUE(source->IsPlaying());
  world.StepSeconds(0.05f);
  EXPECT_TRUE(source->IsPlaying());
  world.StepSeconds(0.1f);
  EXPECT_FALSE(source->IsPlaying()) << "a voice plays for its clip's length of frames";

  ASSERT_GT(startedAt, 0u);
  EXPECT_EQ(capture->Sample(startedAt - 1, 0), 0);
  EXPECT_EQ(capture->Sample(startedAt, 0), 2000);
  EXPECT_EQ(capture->Sample(startedAt, 1), 4000);
  const size_t length = MixCapture::FrameAt(0.1);
  EXPECT_EQ(capture->Sample(startedAt + length - 1, 1), 4000);
  EXPECT_EQ(capture->Sample(startedAt + length, 1), 0);

  const double seconds = platform::Time::Current().realtimeSinceStartup - start;
  EXPECT_EQ(capture->Frames(), MixCapture::FrameAt(seconds)) << "no frame of the mix lost or added";
}

TEST(GameTimeMix, TheWavSinkWritesTheMixAsAPlayableFile) {
  testsupport::TempFolder folder;
  const std::string path = folder.Path() + "/out.wav";
  {
    std::string why;
    auto sink = platform::WavFileSink::Create(path, why);
    ASSERT_TRUE(sink) << why;
    std::vector<int16_t> samples{1, -1, 300, -300};
    sink->Write(samples.data(), samples.size());
    sink->Write(samples.data(), 2);
  }
  std::vector<uint8_t> bytes = platform::ReadFileBytes(path).value_or(std::vector<uint8_t>{});
  ASSERT_EQ(bytes.size(), 44u + 12u);
  auto le = [&](size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | bytes[at + static_cast<size_t>(i)];
    return v;
  };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(le(4, 4), 36u + 12u);
  EXPECT_EQ(le(22, 2), 2u);
  EXPECT_EQ(le(24, 4), 48000u);
  EXPECT_EQ(le(34, 2), 16u);
  EXPECT_EQ(le(40, 4), 12u);
  EXPECT_EQ(static_cast<int16_t>(le(48, 2)), 300);

  std::string why;
  EXPECT_FALSE(platform::WavFileSink::Create(folder.Path() + "/no/such/folder/out.wav", why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
