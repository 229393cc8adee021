// A door kind the game has never had, added the way docs/door-kinds.md tells: a row of the door
// kind table and rows of the config tables, on an existing template, operation and sounds. The
// rest of the game must take it from those rows alone: the level panel brings up its operation,
// the picture moment and the best bot find it there, a template names it, it sounds as its row
// says and the balance model times it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/ScreenReader.h"
#include "game/config/DamageConfigDataMgr.h"
#include "game/model/DoorKinds.h"
#include "game/model/OperationTimings.h"
#include "game/model/SoundNames.h"
#include "game/track/DoorBase.h"
#include "game/ui/LevelOperationView.h"
#include "game/ui/LevelPanel.h"
#include "tests/game/ui/screens/ScreenWorld.h"
#include "tools/levelsim/RaceModel.h"

namespace {

constexpr EDoorType kSteelDoor = static_cast<EDoorType>(7);

// The door kind table's row, for the life of the test.
struct SteelDoorKind {
  SteelDoorKind() {
    DoorKinds::Add({kSteelDoor,
                    "Steel_Door",
                    EOperation::Strength,
                    {nullptr, {SoundNames::BrickHit}, SoundNames::BrickCrumble},
                    true});
  }
  ~SteelDoorKind() { DoorKinds::Remove(kSteelDoor); }
};

// The shipped game with the config rows a designer adds (a door on the brick wall's template,
// tougher, and its damage rule), at that door with the level panel open.
class SteelDoorWorld : public screentest::ScreenWorld {
 public:
  SteelDoorWorld() {
    GameConfig::Get<DoorConfigDataMgr>()->AddConfig(
        std::make_shared<const DoorConfigData>(kSteelDoor, "BrickWall", 300, 300, 0.5f));
    GameConfig::Get<DamageConfigDataMgr>()->AddConfig(std::make_shared<const DamageConfigData>(
        kSteelDoor, EDamageType::SignleByStrength, 0.8f, 50, std::vector<float>{}));
    AtDoorOfType(kSteelDoor);
    panel = Open<LevelPanel>(EUIName::Level);
  }
  LevelPanel* panel = nullptr;
  screentest::EventLog events;
};

TEST(MadeUpDoorKind, BringsUpItsOperationWhichTheBestBotPlays) {
  SteelDoorKind kind;
  SteelDoorWorld world;
  ASSERT_NE(world.panel, nullptr);
  world.panel->OperationView()->ShowOperation(kSteelDoor);
  world.StepSeconds(OperationTimings::SlideSeconds + 0.05f);

  ScreenReader screen;
  screen.Update();
  world.Step();
  screen.Update();
  world.Step();
  screen.Update();
  EXPECT_TRUE(screen.Shows(*ShotMomentByName("strength"))) << "the strength gauge's moment";
  AutoplayBot bot(world.GetEngine(), screen, BotStyle::Best);
  for (int frame = 0; frame < 10 * 60 && world.events.speeds.size() < 3; ++frame) {
    bot.Frame();
    world.Step();
    screen.Update();
  }
  ASSERT_EQ(world.events.speeds.size(), 3u) << "three taps in ten seconds";
  for (int result : world.events.speeds) EXPECT_EQ(result, 100) << "each in the green centre";
}

TEST(MadeUpDoorKind, ATemplateNamesItAndItSoundsAndIsTimedByItsRows) {
  SteelDoorKind kind;
  SteelDoorWorld world;
  const std::string json = R"({"name": "SteelDoor", "components": [{"type": "BrickDoor", "doorType": "Steel_Door"}]})";
  auto blueprint = platform::Template::Parse(std::vector<uint8_t>(json.begin(), json.end()), "Doors/SteelDoor.json");
  ASSERT_NE(blueprint, nullptr);
  platform::SceneObject* door = blueprint->Instantiate();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->GetComponent<DoorBase>()->doorType, kSteelDoor);

  EXPECT_EQ(DoorSoundsOf(kSteelDoor).end, SoundNames::BrickCrumble);
  EXPECT_EQ(DoorHitSound(kSteelDoor, 3), SoundNames::BrickHit);

  // Twice the brick wall's hit points on the same rule: the strength gauge's taps, twice as many.
  RaceModel model(*GameConfig::Get<DoorConfigDataMgr>(), *GameConfig::Get<DamageConfigDataMgr>());
  std::optional<double> steel = model.PlayerBreakSeconds(kSteelDoor, kGoodPlayer);
  std::optional<double> brick = model.PlayerBreakSeconds(EDoorType::Brick_Wall, kGoodPlayer);
  ASSERT_TRUE(steel && brick);
  EXPECT_GT(*steel, *brick);
}

// The other way round: every door type the config tables take has its row, its operation a view
// on the real level panel, and the shipped tables a door and a damage rule for it.
TEST(DoorKindTable, CoversEveryDoorTypeTheTablesTake) {
  screentest::ScreenWorld world;
  LevelPanel* panel = world.Open<LevelPanel>(EUIName::Level);
  ASSERT_NE(panel, nullptr);
  for (int type = 1; type <= static_cast<int>(kLastDoorType); ++type) {
    const auto door = static_cast<EDoorType>(type);
    const DoorKind* kind = DoorKinds::Of(door);
    ASSERT_NE(kind, nullptr) << "door type " << type;
    EXPECT_EQ(DoorKinds::Named(kind->name), kind);
    EXPECT_NE(panel->OperationView()->OperationOf(door), nullptr) << kind->name;
    EXPECT_NE(GameConfig::Get<DoorConfigDataMgr>()->GetConfig(door), nullptr) << kind->name;
    EXPECT_NE(GameConfig::Get<DamageConfigDataMgr>()->GetConfig(door), nullptr) << kind->name;
    EXPECT_TRUE(ShotMomentByName(DoorKinds::Operation(kind->operation)->shot)) << kind->name;
  }
  EXPECT_EQ(DoorKinds::All().size(), static_cast<size_t>(kLastDoorType));
}

}  // namespace
