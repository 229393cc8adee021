// Effect pools: growing on demand, the last recycled handed out first, timed display under
// "EffectPoolParent", and instances that are destroyed leaving their pool.
#include <gtest/gtest.h>

#include "framework/res/EffectPoolManager.h"
#include "framework/res/TemplateLoader.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "tests/framework/res/ResFixture.h"

namespace restest {
namespace {

using platform::LogLevel;
using platform::Template;
using platform::Vector3;
using qlFW::EffectObject;
using qlFW::EffectPoolManager;

// Writes a small "Spark" template, a root with one child, and loads it from the resource store, so
// most tests can hand it directly to `CreatePool` without going through the template loader.
class EffectPoolTest : public ResTest {
 protected:
  EffectPoolTest() {
    WriteResource("Effect/Spark.json", R"({"name": "Spark", "children": [{"name": "Burst"}]})");
    spark = platform::ResourceStore::Current().Load<Template>("Effect/Spark");
  }
  EffectPoolManager& Manager() { return EffectPoolManager::Instance(); }
  // Dereferences the lookup result, so call it only after a pool named "Spark" has been created.
  qlFW::EffectPool& Pool() { return *Manager().FindPool("Spark"); }

  std::shared_ptr<Template> spark;
};

TEST_F(EffectPoolTest, APoolGrowsWhenAllAreOutAndHandsOutTheLastRecycledFirst) {
  // Starting with no idle instance forces both requests below to make a new one.
  Manager().CreatePool("Spark", spark, 0);
  EffectObject* a = Manager().GetEffect("Spark");
  EffectObject* b = Manager().GetEffect("Spark");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "two requests without a recycle get two instances";
  Pool().Recycle(a);
  Pool().Recycle(b);
  EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
  // Idle instances come back in reverse order: `a` was recycled first and `b` last, so `b` is
  // handed out before `a`. The request after those finds nothing idle and makes the third
  // instance.
  EXPECT_EQ(Manager().GetEffect("Spark"), b);
  EXPECT_EQ(Manager().GetEffect("Spark"), a);
  EXPECT_NE(Manager().GetEffect("Spark"), nullptr);
  EXPECT_EQ(GetWorld().Scenes().FindObjectsOfType<EffectObject>(true).size(), 3u) << "grown, never shrunk";
  // Asking for a name without a pool gives null; it does not create one.
  EXPECT_FALSE(Manager().GetEffect("Smoke"));
}

TEST_F(EffectPoolTest, APrefilledPoolHoldsThatManyNewIdleInstances) {
  Manager().CreatePool("Spark", spark, 2);
  EXPECT_EQ(Pool().IdleCount(), 2u);
  Manager().CreatePool("Spark", spark, 5);
  EXPECT_EQ(Pool().IdleCount(), 2u) << "a second pool of the same name is ignored";
  EffectObject* a = Manager().GetEffect("Spark");
  EffectObject* b = Manager().GetEffect("Spark");
  ASSERT_TRUE(a && b);
  // Both prefilled entries must be separate instances, not one instance listed twice.
  EXPECT_NE(a, b);
}

TEST_F(EffectPoolTest, ShowEffectPlacesTheInstanceUnderThePoolParentForItsTime) {
  Manager().CreatePool("Spark", spark, 1);
  EffectObject* seenBefore = nullptr;
  // The hook receives the instance while it is still inactive, so a caller can set it up before it
  // is seen. Keeping the pointer lets the test follow the same instance through its display time.
  Manager().ShowEffect("Spark", {3, 1, -2}, 0.5f, [&](EffectObject* e) {
    seenBefore = e;
    EXPECT_FALSE(e->GetSceneObject().ActiveSelf()) << "the hook runs before the effect shows";
  });
  ASSERT_TRUE(seenBefore);
  platform::SceneObject& shown = seenBefore->GetSceneObject();
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_EQ(shown.Parent()->Name(), "EffectPoolParent");
  EXPECT_EQ(shown.GetTransform().Position(), Vector3(3, 1, -2));
  EXPECT_EQ(Pool().IdleCount(), 0u);
  // 0.4 s is short of the 0.5 s display time; the further 0.15 s makes 0.55 s and passes it. The
  // instance then goes inactive, returns to the pool and stops counting down.
  GetWorld().StepSeconds(0.4f);
  EXPECT_TRUE(shown.ActiveSelf());
  GetWorld().StepSeconds(0.15f);
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_EQ(Pool().IdleCount(), 1u);
  EXPECT_FALSE(seenBefore->IsCountDown());
}

TEST_F(EffectPoolTest, ADisplayTimeOfZeroOrLessReturnsTheInstanceOnTheNextFrame) {
  for (float seconds : {0.0f, -1.0f}) {
    // In the second round this call is ignored, as the pool already exists. The instance returned
    // by the first round is then taken out again, so the idle count still goes from 0 to 1.
    Manager().CreatePool("Spark", spark, 0);
    Manager().ShowEffect("Spark", {}, seconds);
    // Even without any display time the instance is out of the pool until the next frame; it is
    // not returned inside `ShowEffect`.
    EXPECT_EQ(Pool().IdleCount(), 0u);
    GetWorld().Step();
    EXPECT_EQ(Pool().IdleCount(), 1u) << seconds;
  }
}

TEST_F(EffectPoolTest, ShowReactivatesWithTheStoredOrTheGivenTime) {
  Manager().CreatePool("Spark", spark, 0);
  EffectObject* e = Manager().GetEffect("Spark");
  // `Show` without an argument takes its time from this field, while `Show(2.0f)` replaces the
  // running countdown with its own.
  e->seconds = 0.2f;
  e->Show();
  EXPECT_FLOAT_EQ(e->Timer(), 0.2f);
  EXPECT_TRUE(e->IsCountDown());
  e->Show(2.0f);
  EXPECT_FLOAT_EQ(e->Timer(), 2.0f);
  GetWorld().StepSeconds(1.0f);
  // One second is well past the first 0.2 s, so being still active shows that the later call
  // restarted the time.
  EXPECT_TRUE(e->GetSceneObject().ActiveSelf());
}

TEST_F(EffectPoolTest, ColourAndMaterialReachEveryParticleSystemOfTheInstance) {
  // "Smoke" is inactive and has no renderer. The colour must therefore reach inactive children
  // too, and setting the material must cope with a particle system that has none.
  WriteResource("Effect/Burst.json", R"({"name": "Burst", "children": [
    {"name": "Sparks", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]},
    {"name": "Smoke", "active": false, "components": [{"type": "ParticleSystem"}]}]})");
  Manager().CreatePool("Burst", platform::ResourceStore::Current().Load<Template>("Effect/Burst"), 1);
  EffectObject* e = Manager().GetEffect("Burst");
  ASSERT_TRUE(e);
  // Passing true includes the inactive child; without it "Smoke" would be missing from the two
  // systems expected.
  auto systems = e->GetSceneObject().GetComponentsInChildren<platform::ParticleSystem>(true);
  ASSERT_EQ(systems.size(), 2u);
  e->SetMainColor(platform::Color::Red());
  for (auto* system : systems) EXPECT_EQ(system->startColor, platform::Color::Red());
  auto material = platform::Material::Create();
  e->Setmat(material);
  // Only the first system, "Sparks", has a renderer to look at.
  EXPECT_EQ(systems[0]->GetComponent<platform::ParticleSystemRenderer>()->SharedMaterial(), material);
}

TEST_F(EffectPoolTest, ADestroyedInstanceLeavesItsPool) {
  Manager().CreatePool("Spark", spark, 2);
  EffectObject* e = Manager().GetEffect("Spark");
  Pool().Recycle(e);
  // Sets the baseline: the instance is idle again when it is destroyed, so the drop to 1 comes
  // from the destruction and not from its being in use.
  ASSERT_EQ(Pool().IdleCount(), 2u);
  e->GetSceneObject().Destroy();
  // The count is checked after a frame has passed. If the pool kept the entry, a later request
  // could hand out a destroyed object.
  GetWorld().Step();
  EXPECT_EQ(Pool().IdleCount(), 1u);
}

TEST_F(EffectPoolTest, APoolByPathTakesItsTemplateFromTheTemplateLoader) {
  qlFW::Res::TemplateLoader& loader = qlFW::Res::TemplateLoader::Instance();
  loader.Init();
  // This form gets only a path, which serves both as the pool's name and as the key for the
  // template. With no template loaded, requests give null and the error log names the path.
  Manager().CreatePool("Effect/Smoke");
  EXPECT_FALSE(Manager().GetEffect("Effect/Smoke")) << "the loader holds no such template";
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "Effect/Smoke"));
  Manager().ShowEffect("Effect/Smoke", {}, 1);  // nothing to show, nothing happens

  bool loaded = false;
  // The answer comes through a callback, so the test steps until it has arrived. Creating the pool
  // earlier could find the template still missing, as with "Effect/Smoke" above.
  loader.LoadTemplate("Effect/Spark", [&](const std::string&, std::shared_ptr<Template>) { loaded = true; });
  ASSERT_TRUE(StepUntilAnswered([&] { return loaded; }));
  Manager().CreatePool("Effect/Spark");
  EffectObject* e = Manager().GetEffect("Effect/Spark");
  ASSERT_TRUE(e);
  // The instance is named after the template's root, "Spark", although its pool is looked up by
  // the full path.
  EXPECT_EQ(e->GetSceneObject().Name(), "Spark");
}

}  // namespace
}  // namespace restest
