// The framework start-up: each manager is started in order on its persistent object, and the
// continuation runs once, inside Init, after the sound and vibration manager's start.
#include "framework/qlFWStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/SoundVibrationManager.h"
#include "framework/core/OneThreadSynchronizationContext.h"
#include "framework/core/qlFWBase.h"
#include "framework/lang/LanguageManager.h"
#include "framework/res/TemplateLoader.h"
#include "framework/ui/UIManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/World.h"

namespace {

using platform::SceneObject;

// The slice of the first scene the start-up needs: the UI root with its canvas.
void BuildUiRoot() {
  // The name matters: the start-up looks the root up as "UIRoot" and logs an error when there is
  // none.
  SceneObject* root = SceneObject::CreateWith<platform::RectTransform>("UIRoot");
  SceneObject* canvas = SceneObject::CreateWith<platform::RectTransform>("Canvas", &root->GetTransform());
  canvas->AddComponent<platform::Canvas>();
  canvas->AddComponent<platform::CanvasScaler>();
}

class FrameworkStart : public ::testing::Test {
 protected:
  // Init leaves the framework's context installed as the current one; it is taken out here, before
  // the world member is destroyed.
  ~FrameworkStart() override { platform::SynchronizationContext::SetSynchronizationContext(nullptr); }

  // The entry object is created in the ordinary scene, not the persistent one, so a scene change
  // takes it away.
  qlFWStart& Entry() { return *SceneObject::Create("GameStart")->AddComponent<qlFWStart>(); }
  // An object that does not exist counts as not persistent, so one check covers both faults.
  bool IsPersistent(const char* name) {
    SceneObject* o = world.Scenes().Find(name);
    return o && o->GetScene() == &world.Scenes().PersistentScene();
  }

  testsupport::World world;
};

TEST_F(FrameworkStart, TheContinuationRunsOnceInsideInitAfterEveryManagerStarted) {
  platform::DeviceInfo device;
  device.language = platform::SystemLanguage::Japanese;
  // The language and the mute setting must be in place before Init, since the managers read them
  // as they start.
  platform::Device::Set(device);
  platform::Prefs::SetInt("Sound_Mute_Settings_Key", 1);
  BuildUiRoot();

  // The state is copied inside the continuation. Looking after Init had returned could not tell
  // whether the managers were ready before the continuation ran or only later.
  struct Seen {
    bool soundMuted, japanese, templatesListed, uiOnRoot, contextInstalled;
  };
  std::vector<Seen> calls;
  Entry().Init([&] {
    calls.push_back({
        qlFW::SoundVibrationManager::Instance().SoundMute(),
        qlFW::LanguageManager::Instance().Language == platform::SystemLanguage::Japanese,
        !qlFW::Res::TemplateLoader::Instance().ResList().empty(),
        world.Scenes().Find("UIRoot")->GetComponent<qlFW::UIManager>() != nullptr,
        platform::SynchronizationContext::Current() == &qlFW::OneThreadSynchronizationContext::Instance(),
    });
  });

  // Checked before any frame is stepped, so the call must have come from within Init. ASSERT
  // guards the indexing below.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].soundMuted);
  EXPECT_TRUE(calls[0].japanese);
  EXPECT_TRUE(calls[0].templatesListed);
  EXPECT_TRUE(calls[0].uiOnRoot);
  EXPECT_TRUE(calls[0].contextInstalled);

  // Three more frames show that no later update calls the continuation again.
  world.Step(3);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FrameworkStart, TheFrameworkObjectsArePersistentAndOutliveTheFirstScene) {
  BuildUiRoot();
  // An empty continuation is allowed; the start-up then just has nobody to tell.
  Entry().Init({});
  for (const char* name : {"UIRoot", "qlFWBase", "LanguageManager", "TemplateLoader", "SoundVibrationManager"})
    EXPECT_TRUE(IsPersistent(name)) << name;

  world.Scenes().RegisterScene("Main", [](platform::Scene&) {});
  world.Scenes().LoadScene("Main");
  world.Step();
  // The entry object's absence proves that the first scene was really unloaded; otherwise finding
  // the managers afterwards would show nothing.
  EXPECT_EQ(world.Scenes().Find("GameStart"), nullptr);
  for (const char* name : {"UIRoot", "qlFWBase", "LanguageManager", "TemplateLoader", "SoundVibrationManager"})
    EXPECT_NE(world.Scenes().Find(name), nullptr) << name;
}

// The UI root is left out on purpose. The continuation still runs once, and the sound and
// vibration manager, which starts last, still exists.
TEST_F(FrameworkStart, WithoutAUiRootTheFaultIsLoggedAndTheRestStillStarts) {
  int called = 0;
  Entry().Init([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "no scene object \"UIRoot\""));
  EXPECT_NE(world.Scenes().Find("SoundVibrationManager"), nullptr);
}

}  // namespace
