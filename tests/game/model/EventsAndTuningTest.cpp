// The typed raises reach listeners registered with the payload types the raises use, and the
// tuning component reads its fields from a scene file over the shared defaults.
#include <gtest/gtest.h>

#include "framework/core/EventManager.h"
#include "game/config/WeaponConfigData.h"
#include "game/model/EventDefine.h"
#include "game/model/EventDispatch.h"
#include "game/model/ModelComponents.h"
#include "game/model/SimpleConfig.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/core/SceneObject.h"
#include "tests/support/DataFolderTest.h"

namespace {

using platform::Action;

// Checks two separate things: that typed raises arrive with their values at listeners registered
// under the matching payload type, and that a tuning component overrides the defaults field by
// field. In the event test the listeners turn what they receive into text and append it to one
// shared log, so a single comparison covers both the values and the order of arrival. The tuning
// test writes a scene file, instantiates it and reads the current values, then destroys the object
// and reads them again.
struct Heard {
  std::vector<std::string> log;
  void On(const std::string& what) { log.push_back(what); }
};

TEST(EventDispatchTest, EachRaiseCarriesItsPayloadToListenersOfThatType) {
  testsupport::World world;
  qlFW::EventManager& events = qlFW::EventManager::Instance();
  Heard heard;
  auto weapon = WeaponConfigData::Convert({2, "Axe", "axe", 1, 0, "i", "w", "d", "a"});
  Action<HitDoorPayload> door([&](EDoorType t) { heard.On("door " + std::to_string(static_cast<int>(t))); });
  Action<WeaponChangePayload> tool([&](const WeaponChangePayload& w) { heard.On("tool " + w->Icon); });
  Action<AligningPayload> aligning([&](bool v) { heard.On(v ? "aligned" : "off"); });
  Action<SpeedPayload> speed([&](int v) { heard.On("speed " + std::to_string(v)); });
  Action<ProgressPayload> progress([&](float v) { heard.On("progress " + std::to_string(v)); });
  Action<> broke([&] { heard.On("broke"); });
  events.RegisterEvent(EventDefine::LevelHitDoorEvent, door);
  events.RegisterEvent(EventDefine::LevelWeaponChangeEvent, tool);
  events.RegisterEvent(EventDefine::LevelOperationAligningChangeEvent, aligning);
  events.RegisterEvent(EventDefine::LevelOperationSpeedChangeEvent, speed);
  events.RegisterEvent(EventDefine::LevelGrameProgressEvent, progress);
  events.RegisterEvent(EventDefine::LevelBreakDoorEvent, broke);

  EventDispatch::LevelHitDoor(EDoorType::Brick_Wall);
  EventDispatch::LevelWeaponChange(weapon);
  EventDispatch::LevelOperationAligningChange(true);
  EventDispatch::LevelOperationSpeedChange(3);
  EventDispatch::LevelGrameProgress(0.5f);
  EventDispatch::LevelBreakDoor();
  EventDispatch::LevelNewGame();  // nobody listens

  // Seven raises give six entries, since LevelNewGame has no listener. The door shows as its enum
  // number, 3 for Brick_Wall, and std::to_string prints a float with six decimals, so 0.5 reads
  // 0.500000.
  EXPECT_EQ(heard.log,
            (std::vector<std::string>{"door 3", "tool axe", "aligned", "speed 3", "progress 0.500000", "broke"}));
  // The listeners write to the local log by reference, so they come off before the test returns;
  // one left registered would touch a dead object on a later raise.
  events.RemoveEvent(EventDefine::LevelHitDoorEvent, door);
  events.RemoveEvent(EventDefine::LevelWeaponChangeEvent, tool);
  events.RemoveEvent(EventDefine::LevelOperationAligningChangeEvent, aligning);
  events.RemoveEvent(EventDefine::LevelOperationSpeedChangeEvent, speed);
  events.RemoveEvent(EventDefine::LevelGrameProgressEvent, progress);
  events.RemoveEvent(EventDefine::LevelBreakDoorEvent, broke);
}

class SimpleConfigTest : public testsupport::DataFolderTest {};

TEST_F(SimpleConfigTest, ASceneSetsSomeFieldsAndTheRestKeepTheTuningDefaults) {
  RegisterModelComponents();
  // Just two fields are given. The ones left out must come back with their defaults, not as zero.
  WriteResource("Tuning.json", R"({"name": "Tuning", "components": [
      {"type": "SimpleConfig", "DoorSpcing": 40, "NpcWaitMax": 7.5}]})");
  auto made = platform::ResourceStore::Current().Load<platform::Template>("Tuning")->Instantiate();
  ASSERT_TRUE(made);
  ASSERT_TRUE(SimpleConfig::Instance);
  const TuningValues tuning = SimpleConfig::Current();
  EXPECT_EQ(tuning.DoorSpcing, 40);
  EXPECT_EQ(tuning.NpcWaitMax, 7.5f);
  EXPECT_EQ(tuning.NpcWaitMin, 3);
  EXPECT_EQ(tuning.FirstSectionLength, 25);
  EXPECT_EQ(tuning.ShowWinDiamondMax, 20);

  // Without a tuning component the defaults hold.
  made->Destroy();
  // Instance is expected to be empty only after a frame has run since Destroy.
  GetWorld().Step();
  ASSERT_FALSE(SimpleConfig::Instance);
  // 30 is the default that the file's 40 covered, so the override went away with its component.
  EXPECT_EQ(SimpleConfig::Current().DoorSpcing, 30);
}

}  // namespace
