// Overlap tests between placed shapes: the cases where bounding boxes overlap but the shapes do not.
#include "platform/physics/Shapes.h"

#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"

namespace {

using platform::OrientedBox;
using platform::Quaternion;
using platform::Sphere;
using platform::Vector3;
using platform::WorldShape;

// Takes full edge lengths and halves them, so {1, 1, 1} reaches 0.5 from its centre. The axes are
// the turned unit vectors; without euler they are the world axes. A size of 0 gives a flat box.
OrientedBox Box(Vector3 center, Vector3 size, Vector3 euler = {}) {
  OrientedBox b;
  b.center = center;
  Quaternion q = Quaternion::Euler(euler);
  b.axes[0] = q * Vector3::Right();
  b.axes[1] = q * Vector3::Up();
  b.axes[2] = q * Vector3::Forward();
  b.halfExtents = size * 0.5f;
  return b;
}

struct OverlapCase {
  const char* what;
  WorldShape a, b;
  bool overlap;
  // GoogleTest finds this friend by argument lookup and prints the case's name instead of the raw
  // bytes of the struct.
  friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }
};

class ShapeOverlap : public testing::TestWithParam<OverlapCase> {};

// A pair may mix a sphere and a box, so swapping the arguments checks that the answer does not
// depend on which comes first.
TEST_P(ShapeOverlap, AnswersBothWaysRound) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(platform::Overlap(c.a, c.b), c.overlap) << c.what;
  EXPECT_EQ(platform::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
}

// The square root of 2. A box of size 1 turned by 45 degrees reaches half of this, 0.707, along x;
// one of size 2 reaches all of it.
const float kDiagonal = 1.41421356f;

// Touching counts as overlapping. The near misses are close: the turned box reaches 0.707 while
// its neighbour's face lies at 1.25 - 0.5 = 0.75, or at 0.65 where they meet. Crossed ridges need
// 2 * 0.707 = 1.414 between centres, so 1.5 parts them and 1.35 does not. The sphere at (1.4, 1.4)
// is 0.566 from the corner (1, 1), beyond its radius of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlap,
    testing::Values(OverlapCase{"boxes apart", Box({0, 0, 0}, {1, 1, 1}), Box({1.5f, 0, 0}, {1, 1, 1}), false},
                    OverlapCase{"boxes overlapping", Box({0, 0, 0}, {1, 1, 1}), Box({0.9f, 0.2f, 0}, {1, 1, 1}), true},
                    OverlapCase{"boxes touching faces", Box({0, 0, 0}, {1, 1, 1}), Box({1, 0, 0}, {1, 1, 1}), true},
                    OverlapCase{"box inside box", Box({0, 0, 0}, {4, 4, 4}), Box({0.5f, 0, 0}, {1, 1, 1}), true},
                    // A 45 degree turned box pokes its corner out to x = 0.707; its bounds reach, the box does not.
                    OverlapCase{"turned box short of a face", Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
                                Box({1.25f, 0, 0}, {1, 1, 1}), false},
                    OverlapCase{"turned box corner into a face", Box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
                                Box({1.15f, 0, 0}, {1, 1, 1}), true},
                    // A ridge along z under a ridge along x: no face axis parts them, only the cross of the edges.
                    OverlapCase{"crossed edges apart", Box({0, 0, 0}, {1, 1, 1}, {0, 0, 45}),
                                Box({0, 1.5f, 0}, {1, 1, 1}, {45, 0, 0}), false},
                    OverlapCase{"crossed edges meeting", Box({0, 0, 0}, {1, 1, 1}, {0, 0, 45}),
                                Box({0, 1.35f, 0}, {1, 1, 1}, {45, 0, 0}), true},
                    OverlapCase{"flat turned box", Box({0, 0, 0}, {2, 2, 0}, {0, 90, 0}),
                                Box({0.4f, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
                    OverlapCase{"spheres apart", Sphere{{0, 0, 0}, 1}, Sphere{{2.01f, 0, 0}, 1}, false},
                    OverlapCase{"spheres touching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
                    OverlapCase{"sphere near a box corner", Sphere{{1.4f, 1.4f, 0}, 0.5f}, Box({0, 0, 0}, {2, 2, 2}),
                                false},
                    OverlapCase{"sphere on a box face", Sphere{{1.4f, 0, 0}, 0.5f}, Box({0, 0, 0}, {2, 2, 2}), true},
                    OverlapCase{"sphere inside a box", Sphere{{0, 0, 0}, 0.1f}, Box({0, 0, 0}, {2, 2, 2}), true},
                    OverlapCase{"sphere by a turned box", Sphere{{kDiagonal + 0.3f, 0, 0}, 0.25f},
                                Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), false},
                    OverlapCase{"sphere at a turned box's corner", Sphere{{kDiagonal + 0.2f, 0, 0}, 0.25f},
                                Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), true}),
    [](const testing::TestParamInfo<OverlapCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique, so two cases must differ in more than punctuation.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(ShapeBounds, TurnedBoxReachesItsCorners) {
  // Turned about y, the box reaches 0.707 from its centre in x and z but keeps 0.5 in y. The
  // centre at x = 1 shows that the bounds move along with the box.
  platform::Aabb b = platform::BoundsOf(Box({1, 0, 0}, {1, 1, 1}, {0, 45, 0}));
  EXPECT_NEAR(b.max.x, 1 + kDiagonal / 2, 1e-4);
  EXPECT_NEAR(b.min.z, -kDiagonal / 2, 1e-4);
  EXPECT_NEAR(b.max.y, 0.5f, 1e-4);
}

}  // namespace
