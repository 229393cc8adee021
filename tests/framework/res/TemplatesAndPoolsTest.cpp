// The template loader, the scene's template holder (read from a scene file) and its instance pools.
#include <gtest/gtest.h>

#include "framework/res/TemplateHolder.h"
#include "framework/res/TemplateLoader.h"
#include "tests/framework/res/ResFixture.h"

namespace restest {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Template;
using platform::Vector3;
using qlFW::Res::SceneObjectPool;
using qlFW::Res::TemplateHolder;
using qlFW::Res::TemplateLoader;

// Follows templates from JSON files to objects in the scene: by path through TemplateLoader, by
// name through the scene's TemplateHolder, and again through SceneObjectPool. The fixture writes
// the files and a scene whose holder lists two doors and one effect; LoadMain loads that scene and
// returns the holder it created. A pool's Get takes an idle instance or makes a new one, and Pool
// puts it back switched off. Destruction is completed by a world step, so the tests step before
// they count what is left.
struct Hinge : platform::Component {};

class TemplatesAndPoolsTest : public ResTest {
 protected:
  TemplatesAndPoolsTest() {
    WriteResource("Doors/WoodDoor.json", R"({"name": "WoodDoor", "children": [{"name": "Panel"}]})");
    WriteResource("Doors/GlassDoor.json", R"({"name": "GlassDoor"})");
    WriteResource("Effect/Spark.json", R"({"name": "Spark"})");
    WriteResource("Env/Tower.json", R"({"name": "Tower"})");
    WriteResource("Level/Level1.json", R"({"name": "Level1"})");
    // The scene refers to templates by path, while the holder is asked by template name:
    // "Doors/WoodDoor" is later created as "WoodDoor".
    Write("Scenes/Main.json", R"({"objects": [{"name": "Holder", "components": [{"type": "TemplateHolder",
      "templateList": [{"asset": "Doors/WoodDoor"}, {"asset": "Doors/GlassDoor"}],
      "effectList": [{"asset": "Effect/Spark"}]}]}]})");
  }

  // Uses EXPECT throughout, because the ASSERT macros only work in functions that return void.
  TemplateHolder& LoadMain() {
    auto op = GetWorld().Scenes().LoadSceneAsync("Main");
    EXPECT_TRUE(StepUntilAnswered([&] { return op->IsDone(); }));
    EXPECT_FALSE(op->Failed());
    EXPECT_TRUE(TemplateHolder::Instance());
    return *TemplateHolder::Instance();
  }

  std::shared_ptr<Template> Door() { return platform::ResourceStore::Current().Load<Template>("Doors/WoodDoor"); }
};

TEST_F(TemplatesAndPoolsTest, LoadTemplateWarnsForAPathNotLoadedYetThenKeepsIt) {
  TemplateLoader& loader = TemplateLoader::Instance();
  loader.Init();
  std::vector<std::string> answered;
  loader.LoadTemplate("Env/Tower", [&](const std::string& name, std::shared_ptr<Template> t) {
    answered.push_back(name + (t ? ":" + t->Name() : ":none"));
  });
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Warning, "Env/Tower"));
  ASSERT_TRUE(StepUntilAnswered([&] { return !answered.empty(); }));
  EXPECT_EQ(answered, (std::vector<std::string>{"Env/Tower:Tower"}));

  GetWorld().Log().Clear();
  loader.LoadTemplate("Env/Tower",
                      [&](const std::string& name, std::shared_ptr<Template>) { answered.push_back(name); });
  EXPECT_EQ(answered.size(), 2u) << "a loaded template answers at once";
  EXPECT_EQ(GetWorld().Log().Count(LogLevel::Warning), 0u);
  EXPECT_TRUE(loader.GetTemplate("Env/Tower"));
}

TEST_F(TemplatesAndPoolsTest, PreloadKeepsTheListInOrderWithNoneForMissingTemplates) {
  TemplateLoader& loader = TemplateLoader::Instance();
  loader.Init();
  // Only "Env/Tower" of these five has a file here, so the preload has to report done although
  // four loads find nothing.
  EXPECT_EQ(loader.ResList(), (std::vector<std::string>{"Env/Tower", "Env/Boss", "Env/terminus", "Effect/Effects_Sui1",
                                                        "Effect/Effects_Sui2"}));
  EXPECT_FALSE(loader.GetTemplate("Env/Tower"));
  bool done = false;
  loader.PreloadTemplates([&] { done = true; });
  EXPECT_FALSE(done);
  ASSERT_TRUE(StepUntilAnswered([&] { return done; }));
  ASSERT_TRUE(loader.GetTemplate("Env/Tower"));
  EXPECT_EQ(loader.GetTemplate("Env/Tower")->Name(), "Tower");
  // Cleared so that the warning checked below comes from GetTemplate itself and not from the
  // preload.
  GetWorld().Log().Clear();
  EXPECT_FALSE(loader.GetTemplate("Env/Boss"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Warning, "Env/Boss"));
}

TEST_F(TemplatesAndPoolsTest, TheHolderFromTheSceneFileCreatesByNameAndPoolsItsEffects) {
  TemplateHolder& holder = LoadMain();
  ASSERT_EQ(holder.templateList.size(), 2u);
  SceneObject* parent = SceneObject::Create("Road");
  SceneObject* door = holder.CreateSceneObject("WoodDoor", &parent->GetTransform());
  ASSERT_TRUE(door);
  EXPECT_EQ(door->Parent(), parent);
  EXPECT_TRUE(door->GetTransform().Find("Panel"));
  EXPECT_FALSE(holder.CreateSceneObject("BrickWall", nullptr));
  EXPECT_TRUE(holder.GetPoolSceneObject("GlassDoor", nullptr)) << "one pool per template";
  EXPECT_FALSE(holder.GetPoolSceneObject("BrickWall", nullptr));
  // The effect pool was filled with two idle instances.
  auto* first = qlFW::EffectPoolManager::Instance().GetEffect("Spark");
  // The first instance has not been handed back, so this call must give another one.
  auto* second = qlFW::EffectPoolManager::Instance().GetEffect("Spark");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Instances leave the effect pool still switched off; showing them is up to whoever asked.
  EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(second->GetSceneObject().ActiveSelf());
}

TEST_F(TemplatesAndPoolsTest, CreateLevelGoLoadsTheLevelTemplateOnce) {
  TemplateHolder& holder = LoadMain();
  EXPECT_FALSE(holder.CreateLevelGo("Level2", nullptr)) << "no such level file yet";
  // The file appears only after the first call failed. A miss is remembered just like a hit, so
  // the holder does not look again.
  WriteResource("Level/Level2.json", R"({"name": "Level2"})");
  EXPECT_FALSE(holder.CreateLevelGo("Level2", nullptr)) << "the first answer is kept";
  SceneObject* a = holder.CreateLevelGo("Level1", nullptr);
  SceneObject* b = holder.CreateLevelGo("Level1", nullptr);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->Name(), "Level1");
}

TEST_F(TemplatesAndPoolsTest, PoolOperationsByNameAndPoolsMadeTwice) {
  TemplateHolder& holder = LoadMain();
  std::vector<Hinge*> hinges = {holder.GetPoolSceneObject<Hinge>("WoodDoor", nullptr),
                                holder.GetPoolSceneObject<Hinge>("WoodDoor", nullptr)};
  ASSERT_TRUE(hinges[0] && hinges[1]) << "Get<T> adds the component the instance lacks";
  std::vector<Hinge*> kept = hinges;
  holder.PoolAllSceneObjects("BrickWall", kept);
  EXPECT_EQ(kept.size(), 2u) << "an unknown pool leaves the list alone";
  holder.PoolAllSceneObjects("WoodDoor", kept);
  EXPECT_TRUE(kept.empty());
  EXPECT_FALSE(hinges[0]->GetSceneObject().ActiveSelf());
  EXPECT_EQ(holder.GetPoolSceneObject<Hinge>("WoodDoor", nullptr), hinges[1]) << "last in, first out";

  holder.CreateSceneObjectPool(Door(), "Extra");
  EXPECT_THROW(holder.CreateSceneObjectPool(Door(), "Extra"), std::invalid_argument);
  EXPECT_THROW(holder.CreateSceneObjectPool(Door(), ""), std::invalid_argument)
      << "the template's name is pooled already";
  EXPECT_TRUE(holder.GetPoolSceneObject("Extra", nullptr));
}

TEST_F(TemplatesAndPoolsTest, AFullPoolDestroysWhatIsHandedBack) {
  SceneObjectPool pool("WoodDoor", Door());
  EXPECT_EQ(pool.Max(), 30);
  std::vector<SceneObject*> made;
  // The limit applies to idle instances, not to those handed out: 31 requests in a row all succeed
  // although Max is 30.
  for (int i = 0; i < 31; ++i) made.push_back(pool.Get(nullptr));
  // The first 30 fill the pool, so made[30], the last one handed back, is destroyed instead of
  // kept.
  for (SceneObject* o : made) pool.Pool(o);
  EXPECT_EQ(pool.IdleCount(), 30u);
  EXPECT_TRUE(made[30]->IsDestroying());
  // Until this step the surplus object is only marked. Afterwards 30 of the 31 root objects
  // remain.
  GetWorld().Step();
  EXPECT_EQ(GetWorld().Scenes().ActiveScene().RootCount(), 30u);
}

TEST_F(TemplatesAndPoolsTest, GetAfterPoolGivesTheSameInactiveObjectUnderTheNewParentWhereItWas) {
  SceneObjectPool pool("WoodDoor", Door());
  SceneObject* oldParent = SceneObject::Create("Old");
  oldParent->GetTransform().SetPosition({5, 0, 0});
  SceneObject* door = pool.Get(&oldParent->GetTransform());
  door->GetTransform().SetLocalPosition({1, 2, 3});
  // The parent stands at (5, 0, 0) and the door at local (1, 2, 3), so this is (6, 2, 3).
  Vector3 world = door->GetTransform().Position();
  pool.Pool(door);

  SceneObject* newParent = SceneObject::Create("New");
  newParent->GetTransform().SetPosition({-10, 4, 0});
  SceneObject* again = pool.Get(&newParent->GetTransform());
  EXPECT_EQ(again, door);
  EXPECT_FALSE(again->ActiveSelf()) << "the caller activates a reused instance";
  EXPECT_EQ(again->Parent(), newParent);
  // The world position is kept and the local one adapts: under a parent at (-10, 4, 0) it becomes
  // (16, -2, 3). A caller that wants the object at its parent's origin must place it there.
  EXPECT_EQ(again->GetTransform().Position(), world);
}

TEST_F(TemplatesAndPoolsTest, AnIdleInstanceDestroyedElsewhereDropsOutOfThePool) {
  SceneObjectPool pool("WoodDoor", Door());
  SceneObject* door = pool.Get(nullptr);
  pool.Pool(door);
  // The pool still lists the door as idle at this point, and it must not hand out an object that
  // has been destroyed.
  door->Destroy();
  GetWorld().Step();
  EXPECT_EQ(pool.IdleCount(), 0u);
  SceneObject* fresh = pool.Get(nullptr);
  ASSERT_TRUE(fresh);
  // An active object shows that it is newly made, since reused ones come back switched off.
  EXPECT_TRUE(fresh->ActiveSelf());
}

}  // namespace
}  // namespace restest
