// The two item pools (hand out, take back, clear) and the notch fitting read from a template.
#include <gtest/gtest.h>

#include <typeinfo>

#include "framework/ui/AutoSetAnchorPosForIphonex.h"
#include "framework/ui/UISimplePool.h"
#include "framework/ui/UiComponents.h"
#include "platform/device/Device.h"
#include "tests/support/World.h"

using namespace qlFW;
using namespace platform;

namespace {

// Template::Parse takes bytes, so the text is copied into a vector; the file name is only a label
// here.
std::shared_ptr<Template> Blueprint(const std::string& json) {
  auto blueprint = Template::Parse(std::vector<uint8_t>(json.begin(), json.end()), "Test.json");
  EXPECT_TRUE(blueprint);
  return blueprint;
}

// The blueprint carries no item component. The pool adds the class asked for, so one blueprint
// serves Item, Item2 and OtherItem alike.
std::shared_ptr<Template> ItemBlueprint() {
  return Blueprint(R"({"name": "Item", "transform": {"type": "RectTransform", "sizeDelta": [100, 40]}})");
}

class Item : public AbstractUISimplePoolObj {
 public:
  int readied = 0;
  void GetReady() override { ++readied; }
};
// Differs from Item only in its class, which is all the bad-cast test needs.
class OtherItem : public AbstractUISimplePoolObj {};

class Item2 : public AbstractUISimplePoolObj2 {
 public:
  int readied = 0;
  void GetReady() override { ++readied; }
};

// Both pools behave alike; these adapters give them one face for the shared tests.
struct UntypedPool {
  using ItemType = Item;
  // The pool shares ownership of the blueprint, so the test's temporary may go at once.
  UntypedPool(std::shared_ptr<const Template> t, Transform* parent) : pool(std::move(t), parent) {}
  Item* Get() { return pool.GetItem<Item>(); }
  void Recycle(Item& item) { item.Recycle(); }
  UISimplePool* Face() { return &pool; }
  UISimplePool pool;
};
// Here the item class is fixed by the pool's type and the pool takes the item back. In the untyped
// pool the class is chosen at each GetItem, and the item returns itself through its pool pointer.
struct TypedPool {
  using ItemType = Item2;
  TypedPool(std::shared_ptr<const Template> t, Transform* parent) : pool(std::move(t), parent) {}
  Item2* Get() { return pool.GetItem(); }
  void Recycle(Item2& item) { pool.Recycle(item); }
  IUISimplePool<AbstractUISimplePoolObj2>* Face() { return &pool; }
  UISimplePool2<Item2> pool;
};

template <class P>
class PoolTest : public ::testing::Test {};
using PoolKinds = ::testing::Types<UntypedPool, TypedPool>;
TYPED_TEST_SUITE(PoolTest, PoolKinds);

// The first Get makes an active item, and Recycle deactivates and keeps it. The second Get returns
// that same item, readied again but still inactive, so showing it is the caller's job. With
// nothing idle, the third Get makes the list's second child.
TYPED_TEST(PoolTest, AnItemComesBackAsItWentAndIsReadiedEachTime) {
  testsupport::World world;
  SceneObject* list = SceneObject::CreateWith<RectTransform>("List");
  TypeParam pool(ItemBlueprint(), &list->GetTransform());
  auto* item = pool.Get();
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->GetSceneObject().ActiveSelf());
  EXPECT_EQ(item->GetTransform().Parent(), &list->GetTransform());
  EXPECT_EQ(item->readied, 1);
  EXPECT_EQ(item->pool, pool.Face()) << "the item knows the pool it came from";
  pool.Recycle(*item);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
  EXPECT_EQ(pool.pool.IdleCount(), 1u);
  EXPECT_EQ(pool.Get(), item);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf()) << "the pool hands it out as it was recycled";
  EXPECT_EQ(item->readied, 2);
  EXPECT_NE(pool.Get(), item) << "an empty pool makes a new item";
  EXPECT_EQ(list->ChildCount(), 2u);
}

TYPED_TEST(PoolTest, AfterClearIdleItemsAreGoneAndReturningOnesAreDestroyed) {
  testsupport::World world;
  SceneObject* list = SceneObject::CreateWith<RectTransform>("List");
  TypeParam pool(ItemBlueprint(), &list->GetTransform());
  auto* idle = pool.Get();
  auto* out = pool.Get();
  // Refs turn false once their component is destroyed. The raw pointers would dangle by then, so
  // the checks after the step use only these.
  Ref<Component> idleRef(idle), outRef(out);
  pool.Recycle(*idle);
  pool.pool.Clear();
  // This item was out during Clear, so Clear could not reach it; its return now destroys it
  // instead of making it idle.
  pool.Recycle(*out);
  EXPECT_EQ(pool.pool.IdleCount(), 0u);
  // Destruction is checked only after a frame has been stepped.
  world.Step();
  EXPECT_FALSE(idleRef);
  EXPECT_FALSE(outRef);
  EXPECT_EQ(list->ChildCount(), 0u);
}

// The untyped pool keeps its idle items together whatever their class. GetItem takes the idle
// OtherItem and fails on the cast; it does not pass it over and make a new Item.
TEST(UISimplePool, AnIdleItemOfAnotherClassIsABadCast) {
  testsupport::World world;
  UISimplePool pool(ItemBlueprint(), nullptr);
  OtherItem* other = pool.GetItem<OtherItem>();
  EXPECT_EQ(other->pool, &pool);
  other->Recycle();
  EXPECT_THROW(pool.GetItem<Item>(), std::bad_cast);
}

struct NotchCase {
  const char* name;
  int width, height;
  Vector2 offsetMin, offsetMax;
};

class NotchFitTest : public ::testing::TestWithParam<NotchCase> {};

// The safe area covers a full-screen canvas child; the canvas's design height is 1334.
TEST_P(NotchFitTest, ShrinksTheRectangleOnlyOnTheNotchedScreen) {
  testsupport::World world;
  DeviceInfo info;
  info.screenWidth = GetParam().width;
  info.screenHeight = GetParam().height;
  // The screen must be set before the template is instantiated: the fitting is checked right
  // afterwards, without a frame in between. The Safe child is stretched with zero sizeDelta, so
  // its offsets are zero until the fitting moves them.
  Device::Set(info);
  RegisterUiComponents();
  SceneObject* canvas = Blueprint(R"({"name": "Canvas", "transform": {"type": "RectTransform"},
    "components": [{"type": "CanvasScaler", "referenceResolution": [750, 1334]}, {"type": "Canvas"}],
    "children": [{"name": "Safe",
      "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "AutoSetAnchorPosForIphonex", "mCanvas": {"ref": "."}}]}]})")
                            ->Instantiate();
  ASSERT_TRUE(canvas);
  // The cast holds because the template gives Safe a RectTransform.
  auto* safe = static_cast<RectTransform*>(canvas->GetTransform().Find("Safe"));
  EXPECT_NEAR(safe->OffsetMin().x, GetParam().offsetMin.x, 1e-3f);
  EXPECT_NEAR(safe->OffsetMin().y, GetParam().offsetMin.y, 1e-3f);
  EXPECT_NEAR(safe->OffsetMax().x, GetParam().offsetMax.x, 1e-3f);
  EXPECT_NEAR(safe->OffsetMax().y, GetParam().offsetMax.y, 1e-3f);
  Device::Reset();
}

// Offsets are in canvas units. Portrait insets top and bottom by 1334 * 0.054187194 = 72.3, the
// share that 132 of 2436 pixels make. Landscape insets left and right by 132 pixels at 1334 / 1125
// units each, 156.5, and the bottom by 1334 * 0.056 = 74.7, leaving the top alone. offsetMax is
// negative where the upper or right edge moves inwards.
INSTANTIATE_TEST_SUITE_P(
    Screens, NotchFitTest,
    ::testing::Values(NotchCase{"Portrait", 1125, 2436, {0, 1334 * 0.054187194f}, {0, -1334 * 0.054187194f}},
                      NotchCase{
                          "Landscape", 2436, 1125, {1334.0f / 1125 * 132, 1334 * 0.056f}, {-1334.0f / 1125 * 132, 0}},
                      NotchCase{"OtherPhone", 1080, 1920, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
