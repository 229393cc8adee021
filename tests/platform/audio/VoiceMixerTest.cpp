// What the voice mixer writes into the device's buffer: voices summed with their volumes,
// clipped at the 16-bit range, a voice ending mid-buffer leaving silence after it, a looping
// voice wrapping round, and stopped or finished voices gone.
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

namespace {

using platform::DeviceSamples;
using platform::VoiceMixer;

std::shared_ptr<const DeviceSamples> Samples(DeviceSamples s) {
  return std::make_shared<const DeviceSamples>(std::move(s));
}

DeviceSamples Mix(VoiceMixer& mixer, size_t count) {
  DeviceSamples out(count, 12345);  // whatever the device left in its buffer
  mixer.Mix(out.data(), count);
  return out;
}

TEST(VoiceMixer, SumsScalesAndClips) {
  struct Case {
    const char* what;
    DeviceSamples a, b;
    float volumeA, volumeB;
    DeviceSamples heard;
  };
  const Case cases[] = {
      {"two voices add", {100, -200, 300}, {10, 20, 30}, 1, 1, {110, -180, 330}},
      {"volume scales", {1000, -1000, 0}, {400, 400, 400}, 0.5f, 0.25f, {600, -400, 100}},
      {"a sum past the range clips", {30000, -30000, 1}, {30000, -30000, 1}, 1, 1, {32767, -32768, 2}},
      {"volume outside 0..1 is held to it", {1000, 1000, 1000}, {1000, 1000, 1000}, 2, -1, {1000, 1000, 1000}},
  };
  for (const Case& c : cases) {
    VoiceMixer mixer;
    mixer.Add(1, Samples(c.a), false, c.volumeA);
    mixer.Add(2, Samples(c.b), false, c.volumeB);
    EXPECT_EQ(Mix(mixer, 3), c.heard) << c.what;
  }
}

TEST(VoiceMixer, AVoiceEndsOrLoopsAndSilenceFillsTheRest) {
  VoiceMixer mixer;
  EXPECT_EQ(Mix(mixer, 3), (DeviceSamples{0, 0, 0})) << "no voice is silence";

  mixer.Add(1, Samples({5, 6}), false, 1);
  mixer.Add(2, Samples({1, 2, 3}), true, 1);
  EXPECT_EQ(Mix(mixer, 7), (DeviceSamples{6, 8, 3, 1, 2, 3, 1}));
  EXPECT_FALSE(mixer.Has(1)) << "a voice that reached its end stops";
  EXPECT_TRUE(mixer.Has(2));
  EXPECT_EQ(Mix(mixer, 4), (DeviceSamples{2, 3, 1, 2})) << "the loop goes on where it was";

  mixer.SetVolume(2, 0);
  EXPECT_EQ(Mix(mixer, 2), (DeviceSamples{0, 0}));
  mixer.Remove(2);
  EXPECT_FALSE(mixer.Has(2));

  mixer.Add(3, Samples({7, 8}), false, 1);
  EXPECT_EQ(Mix(mixer, 2), (DeviceSamples{7, 8}));
  EXPECT_FALSE(mixer.Has(3)) << "a voice ending exactly at the buffer's end stops too";

  mixer.Add(4, Samples({}), true, 1);
  EXPECT_EQ(Mix(mixer, 2), (DeviceSamples{0, 0}));
  EXPECT_FALSE(mixer.Has(4)) << "an empty looping clip ends rather than spin";
}

}  // namespace
