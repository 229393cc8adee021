// Scalar and vector helpers: angles in degrees, clamped and unclamped interpolation, steps
// towards a target, and the vector products of the left-handed y-up space.
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace {

namespace Mathf = platform::Mathf;
using platform::Vector3;

// The turn goes from a to b: repeated is what Repeat360 gives for a alone, delta the signed
// shorter way to b.
struct AngleCase {
  float a, b, repeated, delta;
};

class AngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleTest, Repeat360AndDeltaAngle) {
  auto c = GetParam();
  EXPECT_FLOAT_EQ(Mathf::Repeat360(c.a), c.repeated);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta);
}

// From 10 to 350 is 340 forwards, so the shorter way is -20. An exact half turn comes out
// positive: 720 to -540 is -1260, and four full turns more make 180. For -1e-6 a plain + 360
// rounds to 360 in float, which lies outside [0, 360), hence the expected 0.
INSTANTIATE_TEST_SUITE_P(Angles, AngleTest,
                         ::testing::Values(AngleCase{-90, 0, 270, 90}, AngleCase{370, 10, 10, 0},
                                           AngleCase{350, 10, 350, 20}, AngleCase{10, 350, 10, -20},
                                           AngleCase{0, 180, 0, 180}, AngleCase{720, -540, 0, 180},
                                           AngleCase{-1e-6f, 0, 0, 1e-6f}));

TEST(MathfTest, InterpolationAndSteps) {
  // A t of 1.5 is cut to 1 and gives the end value 4, while the unclamped form goes on to 2 + 2 *
  // 1.5 = 5.
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0) << "an empty span gives 0, not NaN";
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  // A step of 3 from 9 would pass the target, so it stops at 10.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  // Zero counts as positive, even with its sign bit set, so Sign does not return 0 here.
  EXPECT_FLOAT_EQ(Mathf::Sign(-0.0f), 1.0f);
}

TEST(MathfTest, VectorProductsOfTheRoadSpace) {
  // +x right, +y up, +z along the road.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12);
  // A zero vector has no direction, and dividing it by its length would give NaN.
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5);
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), Vector3(0, 0, 4));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 4), Vector3(0, 0, 10));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 2, 2}, 2), Vector3(2, 2, 2));
}

TEST(MathfTest, ColourAndRect) {
  // 51 / 255 is 0.2, and alpha is full when it is not given.
  EXPECT_EQ(platform::Color::FromBytes(255, 0, 51), platform::Color(1, 0, 0.2f, 1));
  EXPECT_EQ(platform::Color::Lerp(platform::Color::Black(), platform::Color::White(), 2), platform::Color::White());
  platform::Rect r{10, 20, 100, 50};  // lower-left corner, then size
  EXPECT_TRUE(r.Contains({10, 20}));
  // The far edges belong to the rectangle: 10 + 100 = 110 and 20 + 50 = 70.
  EXPECT_TRUE(r.Contains({110, 70}));
  EXPECT_FALSE(r.Contains({111, 70}));
  EXPECT_EQ(r.Center(), platform::Vector2(60, 45));
}

}  // namespace
