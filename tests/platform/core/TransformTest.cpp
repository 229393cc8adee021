// Transforms: world and local pose through rotated and scaled parents, Euler read-back, axes,
// re-parenting that keeps or resets the world pose, path lookup, own-frame moves, sibling order.
#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"
#include "tests/platform/core/ProbeWorld.h"

namespace coretest {
namespace {

using platform::Quaternion;
using platform::SceneObject;
using platform::Space;
using platform::Transform;
using platform::Vector3;

// Each axis is compared on its own, with no wrapping of angles, so 0 and 360 degrees count as
// different.
MATCHER_P2(Near, expected, tolerance, "") {
  return std::fabs(arg.x - expected.x) <= tolerance && std::fabs(arg.y - expected.y) <= tolerance &&
         std::fabs(arg.z - expected.z) <= tolerance;
}
::testing::Matcher<Vector3> Near3(Vector3 v) { return Near(v, 1e-4f); }
// Two rotations that turn everything the same way, whatever the sign of their quaternions.
MATCHER_P(SameRotation, expected, "") { return Quaternion::Angle(arg, expected) < 0.01f; }

class TransformTest : public ProbeWorld {
 protected:
  // The scene object owns the transform, so the reference is good only while that object and the
  // world live.
  Transform& Node(const char* name, Transform* parent = nullptr) {
    return SceneObject::Create(name, parent)->GetTransform();
  }
  // A parent turned and stretched unevenly, under a grandparent turned and moved.
  Transform& Chain() {
    Transform& grand = Node("Grand");
    grand.SetLocalPosition({10, 0, -4});
    grand.SetLocalEulerAngles({0, 90, 0});
    grand.SetLocalScale({2, 2, 2});
    Transform& parent = Node("Parent", &grand);
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({30, 0, 45});
    parent.SetLocalScale({1, 3, 0.5f});
    return parent;
  }
};

TEST_F(TransformTest, ChildWorldPoseComesThroughATurnedAndScaledParent) {
  Transform& parent = Node("Parent");
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = Node("Child", &parent);
  // The parent scales first, then turns, then moves: {1, 0, 0} becomes {2, 0, 0}, then {0, 0, -2},
  // and adding {1, 2, 3} gives {1, 2, 1}.
  child.SetLocalPosition({1, 0, 0});
  child.SetLocalEulerAngles({0, 90, 0});
  // Turning 90 degrees about y takes +x to -z; the parent's scale doubles the offset.
  EXPECT_THAT(child.Position(), Near3({1, 2, 1}));
  EXPECT_THAT(child.EulerAngles(), Near3({0, 180, 0}));
  EXPECT_THAT(child.LossyScale(), Near3({2, 2, 2}));
}

TEST_F(TransformTest, WorldAndLocalRoundTripThroughTheChain) {
  Transform& parent = Chain();
  Transform& child = Node("Child", &parent);
  // The tolerance is ten times wider than elsewhere because rounding errors grow with coordinates
  // as large as -100 and with the trip through two scaled and turned parents.
  for (Vector3 world : {Vector3{0, 0, 0}, Vector3{5, -2, 7}, Vector3{-100, 3.5f, 0.25f}}) {
    child.SetPosition(world);
    EXPECT_THAT(child.Position(), Near(world, 1e-3f));
    EXPECT_THAT(parent.InverseTransformPoint(parent.TransformPoint(world)), Near(world, 1e-3f));
    // The stored local position, sent through the parent's matrix, must land on the same world
    // point. This ties the matrix to SetPosition instead of checking each against its own inverse.
    EXPECT_THAT(parent.LocalToWorldMatrix().MultiplyPoint(child.LocalPosition()), Near(world, 1e-3f));
  }
  Quaternion turn = Quaternion::Euler(10, 200, -30);
  child.SetRotation(turn);
  EXPECT_THAT(child.Rotation(), SameRotation(turn));
  // The parent's rotation stands on the left because the local rotation is applied first; swapping
  // the factors would give another turn.
  EXPECT_THAT(parent.Rotation() * child.LocalRotation(), SameRotation(turn));
}

struct EulerCase {
  Vector3 set;
  Vector3 readBack;
};

// The parameter comes through WithParamInterface because TransformTest already derives from the
// test base class, and TestWithParam would bring that base in a second time.
class EulerReadBackTest : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerReadBackTest, ReadsBackInZeroTo360) {
  Transform& t = Node("T");
  t.SetLocalEulerAngles(GetParam().set);
  // T has no parent, so the local and world angles must agree.
  EXPECT_THAT(t.LocalEulerAngles(), Near(GetParam().readBack, 1e-3f));
  EXPECT_THAT(t.EulerAngles(), Near(GetParam().readBack, 1e-3f));
}

// Negative angles gain a full turn, so -90 reads 270, and larger ones lose it, so 400 reads 40. At
// x = -90 the y and z turns share an axis and many pairs describe the same pose; the read-back
// must settle on zero for both. Whole turns must come back near 0, not just under 360.
INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBackTest,
                         ::testing::Values(EulerCase{{-90, 0, 0}, {270, 0, 0}}, EulerCase{{0, -45, 0}, {0, 315, 0}},
                                           EulerCase{{0, 0, -10}, {0, 0, 350}}, EulerCase{{30, 60, 90}, {30, 60, 90}},
                                           EulerCase{{360, 720, -360}, {0, 0, 0}},
                                           EulerCase{{-30, 400, 190}, {330, 40, 190}}));

TEST_F(TransformTest, EulerTurnsAboutZThenXThenY) {
  // x before y: a quarter turn about x leaves +x alone, the quarter turn about y then takes it to -z.
  EXPECT_THAT(Quaternion::Euler(90, 90, 0) * Vector3::Right(), Near3({0, 0, -1}));
  // z before x: about z +x goes to +y, then about x +y goes to +z.
  EXPECT_THAT(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Near3({0, 0, 1}));
  // A product applies its rightmost factor first, so this turns 70 about z, then -40 about x, then
  // 25 about y. Euler takes the same angles in x, y, z order.
  Quaternion composed = Quaternion::AngleAxis(25, Vector3::Up()) * Quaternion::AngleAxis(-40, Vector3::Right()) *
                        Quaternion::AngleAxis(70, Vector3::Forward());
  EXPECT_THAT(Quaternion::Euler(-40, 25, 70), SameRotation(composed));
}

TEST_F(TransformTest, AxesFollowTheRotation) {
  Transform& t = Node("T");
  t.SetEulerAngles({0, 90, 0});
  EXPECT_THAT(t.Forward(), Near3({1, 0, 0}));
  EXPECT_THAT(t.Right(), Near3({0, 0, -1}));
  EXPECT_THAT(t.Up(), Near3({0, 1, 0}));
  t.SetEulerAngles({90, 0, 0});  // pitched down, as a camera looking at the road
  EXPECT_THAT(t.Forward(), Near3({0, -1, 0}));
  EXPECT_THAT(t.Up(), Near3({0, 0, 1}));
  // The transform sits at the origin, so the direction to the target is {0, 0, -1}. LookAt
  // replaces the earlier pitch, which brings up back to world +y.
  t.LookAt({0, 0, -5});
  EXPECT_THAT(t.Forward(), Near3({0, 0, -1}));
  EXPECT_THAT(t.Up(), Near3({0, 1, 0}));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPose) {
  Transform& parent = Node("Parent");
  parent.SetPosition({1, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& kept = Node("Kept");
  Transform& reset = Node("Reset");
  // Both start from the same world pose, so any later difference comes from the flag given to
  // SetParent.
  for (Transform* t : {&kept, &reset}) {
    t->SetPosition({5, 1, 0});
    t->SetEulerAngles({0, 30, 0});
  }

  kept.SetParent(&parent, true);
  EXPECT_THAT(kept.Position(), Near3({5, 1, 0}));
  EXPECT_THAT(kept.EulerAngles(), Near3({0, 30, 0}));
  // Keeping the world size under a parent scaled by 2 means the local scale has to shrink to a
  // half.
  EXPECT_THAT(kept.LossyScale(), Near3({1, 1, 1}));

  reset.SetParent(&parent, false);
  EXPECT_THAT(reset.LocalPosition(), Near3({5, 1, 0}));
  // The old pose is now read in the parent's frame: {5, 1, 0} doubles to {10, 2, 0}, turns to {0,
  // 2, -10} and moves by {1, 0, 0}. The yaws add up to 90 + 30 = 120.
  EXPECT_THAT(reset.Position(), Near3({1, 2, -10}));
  EXPECT_THAT(reset.EulerAngles(), Near3({0, 120, 0}));

  // Without the flag the world pose is kept, and a null parent makes the object a root of its
  // scene again.
  kept.SetParent(nullptr);
  EXPECT_EQ(kept.Parent(), nullptr);
  EXPECT_THAT(kept.Position(), Near3({5, 1, 0}));
  EXPECT_EQ(kept.GetSceneObject().GetScene(), &World().Scenes().ActiveScene());
}

TEST_F(TransformTest, SetParentRefusesToHangAnObjectUnderItself) {
  Transform& top = Node("Top");
  Transform& below = Node("Below", &top);
  // Either call would close a loop in the tree and leave walks up to the root without an end. Both
  // are ignored, so the links stay as they were.
  top.SetParent(&below);
  top.SetParent(&top);
  EXPECT_EQ(top.Parent(), nullptr);
  EXPECT_EQ(below.Parent(), &top);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  Transform& sleeping = Node("Sleeping");
  sleeping.GetSceneObject().SetActive(false);
  // The probe is enabled as soon as it is added to an active object, which accounts for the first
  // of the two Enable lines counted at the end. Re-parenting sends its hooks at once, so no Step
  // is needed.
  Probe& probe = MakeProbed("Moved");
  probe.GetTransform().SetParent(&sleeping);
  EXPECT_FALSE(probe.IsActiveAndEnabled());
  EXPECT_EQ(journal.Count("Moved:Disable"), 1u);
  EXPECT_EQ(probe.DeactivationCount(), 1u);
  probe.GetTransform().SetParent(nullptr);
  EXPECT_EQ(journal.Count("Moved:Enable"), 2u);
}

TEST_F(TransformTest, FindFollowsAPathOfNames) {
  Transform& root = Node("Root");
  Transform& a = Node("a", &root);
  Transform& b = Node("b", &a);
  Transform& c = Node("c", &b);
  Node("c", &a);  // same name one level up does not confuse the path
  EXPECT_EQ(root.Find("a/b/c"), &c);
  EXPECT_EQ(root.Find("a"), &a);
  EXPECT_EQ(a.Find("b/c"), &c);
  EXPECT_EQ(root.Find("a/x/c"), nullptr);
  EXPECT_EQ(root.Find("b"), nullptr) << "only direct children at each step";
  EXPECT_EQ(c.Root(), &root);
  EXPECT_TRUE(c.IsChildOf(&a));
  EXPECT_FALSE(a.IsChildOf(&c));

  b.GetSceneObject().Destroy();
  EXPECT_EQ(root.Find("a/b"), nullptr) << "skips what is being destroyed";
}

TEST_F(TransformTest, TranslateReadsTheDeltaInOwnOrWorldAxes) {
  Transform& parent = Node("Parent");
  parent.SetLocalScale({3, 3, 3});
  Transform& t = Node("T", &parent);
  t.SetEulerAngles({0, 90, 0});
  t.Translate({0, 0, 1});
  // The local offset has to become a third of a unit for the parent's scale of 3 to bring it back
  // to one world unit.
  EXPECT_THAT(t.Position(), Near3({1, 0, 0})) << "own forward is world +x; the parent's scale does not stretch it";
  t.Translate({0, 0, 1}, Space::World);
  EXPECT_THAT(t.Position(), Near3({1, 0, 1}));
  // The turn adds to the existing yaw of 90, and at 180 degrees forward points along -z.
  t.Rotate({0, 90, 0});
  EXPECT_THAT(t.Forward(), Near3({0, 0, -1}));
}

TEST_F(TransformTest, SiblingIndexOrdersChildrenAndRoots) {
  Transform& parent = Node("Parent");
  Transform& a = Node("a", &parent);
  Transform& b = Node("b", &parent);
  Transform& c = Node("c", &parent);
  // Joins the children's names in sibling order, so each move can be checked against a short
  // string.
  auto order = [&] {
    std::string out;
    for (size_t i = 0; i < parent.ChildCount(); ++i) out += parent.GetChild(i)->GetSceneObject().Name();
    return out;
  };
  EXPECT_EQ(order(), "abc");
  EXPECT_EQ(c.GetSiblingIndex(), 2u);
  c.SetSiblingIndex(0);
  EXPECT_EQ(order(), "cab");
  a.SetAsLastSibling();
  EXPECT_EQ(order(), "cba");
  b.SetAsFirstSibling();
  EXPECT_EQ(order(), "bca");
  // An index past the end is cut to the last place. The child a is already there, so the order
  // doesn't change.
  a.SetSiblingIndex(99);
  EXPECT_EQ(order(), "bca");
  EXPECT_EQ(parent.GetChild(5), nullptr);

  Transform& later = Node("Later");
  // Parent is the one root made before this, so it holds index 0 until Later is moved ahead of it.
  EXPECT_EQ(later.GetSiblingIndex(), 1u) << "roots are ordered too";
  later.SetAsFirstSibling();
  EXPECT_EQ(World().Scenes().ActiveScene().Root(0), &later.GetSceneObject());
}

}  // namespace
}  // namespace coretest
