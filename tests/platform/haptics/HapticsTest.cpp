// Haptic requests are recorded in order with what was asked, and headless no device plays them.
#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace {

using platform::HapticImpact;
using platform::HapticRequest;
using platform::Haptics;

TEST(Haptics, ImpactsAndContinuousHapticsAreRecordedInOrder) {
  testsupport::World world;
  // These 30 frames bring the clock to the 0.5 s expected as the time of the last request, so a
  // step is 1/60 s. Without them a recorder that left the time at 0 would be harder to notice.
  world.Step(30);
  Haptics::Impact(HapticImpact::Light);
  Haptics::Impact(HapticImpact::Heavy);
  Haptics::Continuous(0.1f, 0.1f, 0.4f, HapticImpact::Medium);

  const auto& requests = Haptics::Current().Recorder().Requests();
  // An assertion that ends the test, because the indexing below would read past the end of a
  // shorter list.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].kind, HapticRequest::Kind::Impact);
  EXPECT_EQ(requests[0].impact, HapticImpact::Light);
  EXPECT_EQ(requests[1].impact, HapticImpact::Heavy);
  EXPECT_EQ(requests[2].kind, HapticRequest::Kind::Continuous);
  EXPECT_EQ(requests[2].impact, HapticImpact::Medium);
  EXPECT_FLOAT_EQ(requests[2].intensity, 0.1f);
  EXPECT_FLOAT_EQ(requests[2].sharpness, 0.1f);
  EXPECT_FLOAT_EQ(requests[2].duration, 0.4f);
  EXPECT_NEAR(requests[2].time, 0.5, 1e-3);
  for (const HapticRequest& r : requests) EXPECT_FALSE(r.played) << "no controller in a headless run";
}

TEST(Haptics, ContinuousValuesOutOfRangeAreClamped) {
  testsupport::World world;
  // Intensity is too high, sharpness and duration are below zero: 3 becomes 1, -1 becomes 0 and -2
  // becomes 0. The request is still recorded, not refused.
  Haptics::Continuous(3.0f, -1.0f, -2.0f, HapticImpact::Light);
  const HapticRequest& r = Haptics::Current().Recorder().Requests().back();
  EXPECT_FLOAT_EQ(r.intensity, 1.0f);
  EXPECT_FLOAT_EQ(r.sharpness, 0.0f);
  EXPECT_FLOAT_EQ(r.duration, 0.0f);
}

TEST(Haptics, RecorderKeepsTheMostRecentRequests) {
  testsupport::World world;
  // Goes five past the capacity with light impacts, so the single heavy one after them can be told
  // apart at the back while the count stays at kCapacity.
  for (size_t i = 0; i < platform::HapticsRecorder::kCapacity + 5; ++i) Haptics::Impact(HapticImpact::Light);
  Haptics::Impact(HapticImpact::Heavy);
  const auto& recorder = Haptics::Current().Recorder();
  EXPECT_EQ(recorder.Count(), platform::HapticsRecorder::kCapacity);
  EXPECT_EQ(recorder.Requests().back().impact, HapticImpact::Heavy);
}

}  // namespace
