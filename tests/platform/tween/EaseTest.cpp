// The easing curves at sample points, from their closed forms worked by hand.
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace {

using platform::Ease;

// Compares ApplyEase with a table of hand-worked values at a quarter, half and three quarters,
// checks both ends and the clamping beyond them, then walks each curve in hundredths to see that
// it never falls. The table catches a wrong formula, the walk a jump or dip between the sample
// points.
struct EaseCase {
  Ease ease;
  const char* name;
  float at25, at50, at75;
};

TEST(Ease, CurvesAtSamplePoints) {
  // Out-cubic at 0.25, for example, is 1 - 0.75^3 = 0.578125, and in-out-quint there is 16 *
  // 0.25^5 = 0.015625.
  const EaseCase cases[] = {
      {Ease::Linear, "linear", 0.25f, 0.5f, 0.75f},
      {Ease::InSine, "in-sine", 0.0761205f, 0.2928932f, 0.6173166f},
      {Ease::OutSine, "out-sine", 0.3826834f, 0.7071068f, 0.9238795f},
      {Ease::InOutSine, "in-out-sine", 0.1464466f, 0.5f, 0.8535534f},
      {Ease::InQuad, "in-quad", 0.0625f, 0.25f, 0.5625f},
      {Ease::OutQuad, "out-quad", 0.4375f, 0.75f, 0.9375f},
      {Ease::InOutQuad, "in-out-quad", 0.125f, 0.5f, 0.875f},
      {Ease::InCubic, "in-cubic", 0.015625f, 0.125f, 0.421875f},
      {Ease::OutCubic, "out-cubic", 0.578125f, 0.875f, 0.984375f},
      {Ease::InOutCubic, "in-out-cubic", 0.0625f, 0.5f, 0.9375f},
      {Ease::InQuint, "in-quint", 0.0009765625f, 0.03125f, 0.2373046875f},
      {Ease::OutQuint, "out-quint", 0.7626953125f, 0.96875f, 0.9990234375f},
      {Ease::InOutQuint, "in-out-quint", 0.015625f, 0.5f, 0.984375f},
  };
  for (const EaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(platform::ApplyEase(c.ease, 0), 0);
    EXPECT_NEAR(platform::ApplyEase(c.ease, 0.25f), c.at25, 1e-6f);
    EXPECT_NEAR(platform::ApplyEase(c.ease, 0.5f), c.at50, 1e-6f);
    EXPECT_NEAR(platform::ApplyEase(c.ease, 0.75f), c.at75, 1e-6f);
    EXPECT_FLOAT_EQ(platform::ApplyEase(c.ease, 1), 1);
    // Outside [0, 1] the curve holds its ends.
    EXPECT_FLOAT_EQ(platform::ApplyEase(c.ease, -0.5f), 0);
    EXPECT_FLOAT_EQ(platform::ApplyEase(c.ease, 1.5f), 1);
  }
}

TEST(Ease, EveryCurveRisesWithoutGoingBack) {
  // Relies on the enum values being consecutive from Linear to InOutQuint; a curve placed outside
  // that span would not be walked.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutQuint); ++e) {
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
      float v = platform::ApplyEase(static_cast<Ease>(e), i / 100.0f);
      // Equal neighbours are allowed, as a steep curve is almost flat near its ends.
      ASSERT_GE(v, last) << "ease " << e << " at " << i;
      last = v;
    }
  }
}

}  // namespace
