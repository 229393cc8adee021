// Matrices: translation-rotation-scale agrees with the quaternion and vector maths, inverses
// undo, and the projections follow OpenGL's clip space.
#include "platform/math/Matrix4.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Matrix4;
using platform::Quaternion;
using platform::Vector3;

// The tolerance is absolute and per component, and a NaN fails because it compares false.
MATCHER_P(Near3, expected, "") {
  return std::fabs(arg.x - expected.x) < 1e-4f && std::fabs(arg.y - expected.y) < 1e-4f &&
         std::fabs(arg.z - expected.z) < 1e-4f;
}

TEST(Matrix4Test, TrsScalesThenTurnsThenMoves) {
  // The scale differs per axis, so scaling after the turn would give other points than scaling
  // before it.
  Vector3 t{1, -2, 5}, s{2, 1, 0.5f};
  Quaternion r = Quaternion::Euler(20, 75, -10);
  Matrix4 m = Matrix4::TRS(t, r, s);
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-4, 0.5f, 8}}) {
    EXPECT_THAT(m.MultiplyPoint(p), Near3(t + r * Vector3::Scale(s, p)));
    EXPECT_THAT(m.MultiplyVector(p), Near3(r * Vector3::Scale(s, p))) << "directions ignore the move";
    EXPECT_THAT(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), Near3(p));
  }
  EXPECT_FLOAT_EQ(m(0, 3), 1.0f) << "translation sits in the last column";
  // Column 3, row 1 is element 3 * 4 + 1 = 13, the y of the translation.
  EXPECT_FLOAT_EQ(m.Data()[13], -2.0f) << "stored column by column";
}

TEST(Matrix4Test, ProductAppliesTheRightFactorFirst) {
  Matrix4 move = Matrix4::TRS({10, 0, 0}, Quaternion::Identity(), Vector3::One());
  Matrix4 turn = Matrix4::TRS({}, Quaternion::Euler(0, 90, 0), Vector3::One());
  // The turn takes (0, 0, 1) to (1, 0, 0), then the move adds 10 to x. In the other order the
  // point is first moved to (10, 0, 1), and the turn makes that (1, 0, -10).
  EXPECT_THAT((move * turn).MultiplyPoint({0, 0, 1}), Near3(Vector3{11, 0, 0}));
  EXPECT_THAT((turn * move).MultiplyPoint({0, 0, 1}), Near3(Vector3{1, 0, -10}));
  EXPECT_THAT((Matrix4::Identity() * move).MultiplyPoint({}), Near3(Vector3{10, 0, 0}));
}

TEST(Matrix4Test, ProjectionsMapTheirVolumeToClipSpace) {
  // The field of view is vertical and in degrees, the aspect is width by height. The camera looks
  // along -z, so the near plane at z = -0.3 lands on -1 and the far one on 1, which needs
  // MultiplyPoint to divide by w.
  Matrix4 p = Matrix4::Perspective(60, 750.0f / 1334.0f, 0.3f, 100);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
  // The upper edge of the view at distance 10: half of 60 degrees gives 10 * tan(30°), about 5.77.
  float top = 10 * std::tan(30 * 3.14159265f / 180);
  EXPECT_NEAR(p.MultiplyPoint({0, top, -10}).y, 1.0f, 1e-4f);

  Matrix4 o = Matrix4::Orthographic(0, 750, 0, 1334, -1, 1);
  EXPECT_THAT(o.MultiplyPoint({0, 0, 0}), Near3(Vector3{-1, -1, 0}));
  EXPECT_THAT(o.MultiplyPoint({750, 1334, 0}), Near3(Vector3{1, 1, 0}));
}

}  // namespace
