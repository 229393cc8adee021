// Rectangle layout: anchors, pivot, anchored position and size delta against a parent's rect, the
// offsets, world corners, and relayout when the parent changes.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/World.h"

using namespace platform;

namespace {

// The reference stays usable after the call because the scene object, not the caller, holds the
// transform. The downcast is unchecked and relies on `CreateWith<RectTransform>` having put that
// very type on the object. Each test declares its World before calling this. Left without a
// parent, the rectangle is a root.
RectTransform& NewRect(const std::string& name, Transform* parent = nullptr) {
  return static_cast<RectTransform&>(SceneObject::CreateWith<RectTransform>(name, parent)->GetTransform());
}

// Compares per axis within 1e-4, since the expected values come from float arithmetic; `what`
// tells apart the several checks of one test when one fails.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The cases fill this by position, and the five vectors in a row share one type, so swapping two
// of them or reordering the fields still compiles but tests something else.
struct LayoutCase {
  // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;              // local, relative to the pivot
  Vector2 localPosition;  // in the parent's space
  // Distances from the lower anchor to the rectangle's bottom-left corner and from the upper
  // anchor to its top-right one. With a position of 10, a size delta of 100 and a pivot of 0.5
  // they are 10 - 50 = -40 and 10 + 50 = 60.
  Vector2 offsetMin, offsetMax;
};

// The parent is 400 x 200 with its pivot in the middle: its rect runs from (-200, -100) to (200, 100).
class RectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Lays out one rectangle by position and size delta, then a second by the offsets expected of the
// first, so both descriptions must agree in both directions.
TEST_P(RectLayoutTest, PlacesTheRectangleOnItsParent) {
  testsupport::World world;
  const LayoutCase& c = GetParam();
  RectTransform& parent = NewRect("Parent");
  parent.SetSizeDelta({400, 200});
  RectTransform& child = NewRect("Child", &parent);
  child.SetAnchors(c.anchorMin, c.anchorMax);
  child.SetPivot(c.pivot);
  child.SetSizeDelta(c.sizeDelta);
  child.SetAnchoredPosition(c.anchoredPosition);
  EXPECT_EQ(child.GetRect(), c.rect);
  ExpectNear({child.LocalPosition().x, child.LocalPosition().y}, c.localPosition, "local position");
  ExpectNear(child.OffsetMin(), c.offsetMin, "offset min");
  ExpectNear(child.OffsetMax(), c.offsetMax, "offset max");

  // The same rectangle given by its two offsets.
  RectTransform& again = NewRect("Again", &parent);
  // Anchors and pivot go in first because the offsets are measured against them. For "Centred" the
  // size delta then comes back as 60 - -40 = 100 and the position as -40 + 0.5 * 100 = 10.
  again.SetAnchors(c.anchorMin, c.anchorMax);
  again.SetPivot(c.pivot);
  again.SetOffsetMin(c.offsetMin);
  again.SetOffsetMax(c.offsetMax);
  ExpectNear(again.AnchoredPosition(), c.anchoredPosition, "anchored position from offsets");
  ExpectNear(again.SizeDelta(), c.sizeDelta, "size delta from offsets");
}

// The size is the anchors' span plus the size delta: "StretchedWithMargins" gets 400 - 20 = 380 by
// 200 - 10 = 190. The local position is the anchored position added to the point that the pivot
// picks between the anchors: for "TopBarHangingFromItsPivot" that point is (0, 100), and -10 gives
// (0, 90).
INSTANTIATE_TEST_SUITE_P(Cases, RectLayoutTest,
                         ::testing::Values(LayoutCase{"Centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {10, 20},
                                                      {100, 50},
                                                      {-50, -25, 100, 50},
                                                      {10, 20},
                                                      {-40, -5},
                                                      {60, 45}},
                                           LayoutCase{"StretchedWithMargins",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-20, -10},
                                                      {-190, -95, 380, 190},
                                                      {0, 0},
                                                      {10, 5},
                                                      {-10, -5}},
                                           LayoutCase{"BottomLeftCorner",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {5, 5},
                                                      {30, 40},
                                                      {0, 0, 30, 40},
                                                      {-195, -95},
                                                      {5, 5},
                                                      {35, 45}},
                                           LayoutCase{"TopRightCorner",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-5, -5},
                                                      {30, 40},
                                                      {-30, -40, 30, 40},
                                                      {195, 95},
                                                      {-35, -45},
                                                      {-5, -5}},
                                           LayoutCase{"TopBarHangingFromItsPivot",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, -10},
                                                      {0, 60},
                                                      {-200, -60, 400, 60},
                                                      {0, 90},
                                                      {0, -70},
                                                      {0, -10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the anchors stretched over 400 x 200, a wanted size can only be reached through the size
// delta: 100 - 400 = -300 across and 250 - 200 = 50 up.
TEST(RectTransform, SizeAlongOneAxisKeepsTheAnchors) {
  testsupport::World world;
  RectTransform& parent = NewRect("Parent");
  parent.SetSizeDelta({400, 200});
  RectTransform& child = NewRect("Child", &parent);
  child.SetAnchors({0, 0}, {1, 1});
  child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 250);
  ExpectNear(child.SizeDelta(), {-300, 50}, "size delta");
  ExpectNear(child.Size(), {100, 250}, "size");
  EXPECT_EQ(child.AnchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(child.AnchorMax(), (Vector2{1, 1}));
}

TEST(RectTransform, WorldCornersRunFromBottomLeftClockwise) {
  testsupport::World world;
  RectTransform& parent = NewRect("Parent");
  parent.SetSizeDelta({400, 200});
  parent.SetLocalPosition({1000, 500, 0});
  parent.SetLocalScale({2, 2, 1});
  RectTransform& child = NewRect("Child", &parent);
  child.SetSizeDelta({100, 50});
  child.SetAnchoredPosition({10, 20});
  auto corners = child.GetWorldCorners();
  // In the parent's space the child runs from (-40, -5) to (60, 45); the parent's scale doubles
  // that before its position is added. The order is bottom-left, top-left, top-right,
  // bottom-right.
  const Vector3 expected[] = {{1000 + 2 * -40, 500 + 2 * -5, 0},
                              {1000 + 2 * -40, 500 + 2 * 45, 0},
                              {1000 + 2 * 60, 500 + 2 * 45, 0},
                              {1000 + 2 * 60, 500 + 2 * -5, 0}};
  for (size_t i = 0; i < 4; ++i) {
    // Looser than `ExpectNear`, because neighbouring floats just above 1024 are already about
    // 1.2e-4 apart.
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
  }
}

// There is no `world.Step()` here: each setter has to lay out the descendants before it returns,
// down to the grandchild.
TEST(RectTransform, ChildrenFollowTheirParentsRectAtOnce) {
  testsupport::World world;
  RectTransform& parent = NewRect("Parent");
  parent.SetSizeDelta({400, 200});
  RectTransform& fill = NewRect("Fill", &parent);
  fill.SetAnchors({0, 0}, {1, 1});
  fill.SetSizeDelta({0, 0});
  RectTransform& corner = NewRect("Corner", &fill);
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetSizeDelta({10, 10});

  // The fill becomes 600 x 300 around its own middle, which puts its top-right corner at (300,
  // 150).
  parent.SetSizeDelta({600, 300});
  ExpectNear(fill.Size(), {600, 300}, "the stretched child takes the new size");
  ExpectNear({corner.LocalPosition().x, corner.LocalPosition().y}, {300, 150}, "the grandchild keeps to the corner");
  // The parent's rect now runs from (0, 0) to (600, 300), so its centre, where the fill's pivot
  // sits, moves from (0, 0) to (300, 150).
  parent.SetPivot({0, 0});
  ExpectNear({fill.LocalPosition().x, fill.LocalPosition().y}, {300, 150},
             "a new pivot moves the rect under the children");
  // Moving a rectangle does not change where its children sit on it.
  parent.SetAnchoredPosition({77, 33});
  ExpectNear({corner.LocalPosition().x, corner.LocalPosition().y}, {300, 150}, "after a move");
  // A local position written directly reads back as the anchored position.
  corner.SetLocalPosition({290, 140, 0});
  // The anchor is still at (300, 150), so 290 - 300 and 140 - 150 both give -10.
  ExpectNear(corner.AnchoredPosition(), {-10, -10}, "anchored position read back");
}

// The child never has its anchors, pivot or position set, so this also pins the defaults: centred
// on the parent's rect, which is not the parent's origin once the pivot is off the middle.
TEST(RectTransform, ANewOrMovedRectanglePlacesItselfOnItsParentAtOnce) {
  testsupport::World world;
  RectTransform& parent = NewRect("Parent");
  parent.SetSizeDelta({400, 200});
  parent.SetPivot({0, 0});  // the rect runs from (0, 0) to (400, 200)
  RectTransform& child = NewRect("Child", &parent);
  ExpectNear({child.LocalPosition().x, child.LocalPosition().y}, {200, 100}, "centred on the parent when made");

  RectTransform& other = NewRect("Other");
  other.SetSizeDelta({50, 50});
  other.SetPivot({1, 1});  // the rect runs from (-50, -50) to (0, 0)
  // The local position is worked out afresh from the new parent's rect; keeping the old (200, 100)
  // would leave the child far outside it.
  child.SetParent(&other, false);
  ExpectNear({child.LocalPosition().x, child.LocalPosition().y}, {-25, -25}, "centred on the new parent");
}

}  // namespace
