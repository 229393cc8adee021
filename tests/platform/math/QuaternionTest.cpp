// Quaternions: the Euler convention (z, then x, then y), read-back in [0, 360) that rebuilds the
// same rotation even next to the poles, the shorter arc of Slerp, and the look rotation.
#include "platform/math/Quaternion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Quaternion;
using platform::Vector3;

MATCHER_P(Near3, expected, "") {
  return std::fabs(arg.x - expected.x) < 1e-4f && std::fabs(arg.y - expected.y) < 1e-4f &&
         std::fabs(arg.z - expected.z) < 1e-4f;
}

TEST(QuaternionTest, EulerIsZThenXThenY) {
  for (Vector3 e :
       {Vector3{30, 0, 0}, Vector3{0, 45, 0}, Vector3{0, 0, 60}, Vector3{-40, 25, 70}, Vector3{170, -80, 5}}) {
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) * Quaternion::AngleAxis(e.x, Vector3::Right()) *
                          Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), composed), 0.01f) << e.x << " " << e.y << " " << e.z;
  }
  // Left-handed, y up: a quarter turn about y takes forward to the right.
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Near3(Vector3::Right()));
  EXPECT_THAT(Quaternion::Euler(-90, 0, 0) * Vector3::Forward(), Near3(Vector3::Up()));
}

// Every read-back lies in [0, 360) and rebuilds the rotation it came from, over a grid that
// walks through both poles of x, where y and z fold into each other.
TEST(QuaternionTest, EulerReadBackRebuildsTheRotation) {
  for (float x : {-180.0f, -90.0f, -89.99f, -89.9f, -45.0f, 0.0f, 30.0f, 89.5f, 89.9f, 89.99f, 90.0f, 135.0f, 270.0f}) {
    for (float y : {-170.0f, -90.0f, 0.0f, 10.0f, 95.0f, 359.0f}) {
      for (float z : {-120.0f, 0.0f, 20.0f, 180.0f}) {
        Quaternion q = Quaternion::Euler(x, y, z);
        Vector3 e = q.EulerAngles();
        for (float a : {e.x, e.y, e.z}) {
          EXPECT_GE(a, 0.0f);
          EXPECT_LT(a, 360.0f);
        }
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.02f) << "from " << x << " " << y << " " << z;
      }
    }
  }
}

TEST(QuaternionTest, EulerReadBackOfPlainAngles) {
  EXPECT_THAT(Quaternion::Euler(-90, 0, 0).EulerAngles(), Near3(Vector3{270, 0, 0}));
  EXPECT_THAT(Quaternion::Euler(10, 20, 30).EulerAngles(), Near3(Vector3{10, 20, 30}));
  EXPECT_THAT(Quaternion::Euler(0, -1e-7f, 0).EulerAngles().y, ::testing::Lt(360.0f));
  EXPECT_THAT(Quaternion::Identity().EulerAngles(), Near3(Vector3{0, 0, 0}));
}

TEST(QuaternionTest, SlerpTakesTheShorterArc) {
  Quaternion from = Quaternion::Euler(0, 10, 0);
  Quaternion to = Quaternion::Euler(0, 350, 0);
  Quaternion flipped{-to.x, -to.y, -to.z, -to.w};  // the same rotation, other sign
  for (Quaternion target : {to, flipped}) {
    Quaternion mid = Quaternion::Slerp(from, target, 0.5f);
    EXPECT_LT(Quaternion::Angle(mid, Quaternion::Identity()), 0.01f) << "through 0, not 180";
  }
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(from, to, 2.0f), to), 0.01f) << "clamped";
  EXPECT_NEAR(Quaternion::Angle(from, to), 20.0f, 1e-3f);
}

TEST(QuaternionTest, LookRotationFacesTheDirectionWithUpKeptUp) {
  Quaternion q = Quaternion::LookRotation({1, 0, 1});
  EXPECT_THAT(q * Vector3::Forward(), Near3(Vector3{1, 0, 1}.Normalized()));
  EXPECT_THAT(q * Vector3::Up(), Near3(Vector3::Up()));
  EXPECT_THAT(q.EulerAngles(), Near3(Vector3{0, 45, 0}));
  // Straight up: no up to keep, but still a proper rotation that faces it.
  Quaternion up = Quaternion::LookRotation(Vector3::Up());
  EXPECT_THAT(up * Vector3::Forward(), Near3(Vector3::Up()));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, InverseUndoesAndAngleAxisTurnsAboutTheAxis) {
  Quaternion q = Quaternion::Euler(12, -70, 33);
  Vector3 v{1, 2, 3};
  EXPECT_THAT(Quaternion::Inverse(q) * (q * v), Near3(v));
  EXPECT_THAT(Quaternion::AngleAxis(90, {0, 0, 2}) * Vector3::Right(), Near3(Vector3::Up()));
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
}

}  // namespace
