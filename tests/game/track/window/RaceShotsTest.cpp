// A race of the level scene drawn in a real window (Xvfb in CI), its moments kept as pictures to
// look at: the start with both roads and roles, the player at a door with the tool in hand, the
// rival burning its wood door, a cracked glass door and the winner on the platform. The autoplay
// bot plays the player through the real panels; each picture is taken once the game shows its
// moment. Skipped only when no display can be opened.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/FrameworkComponents.h"
#include "game/GameComponents.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/model/IGamePhases.h"
#include "game/roles/LevelNpcRoleV2.h"
#include "game/roles/LevelPlayerRoleV2.h"
#include "game/track/GlassDoor.h"
#include "game/track/LevelRoadMgr.h"
#include "platform/app/SdlApp.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/WindowTest.h"

namespace {

using namespace platform;

class RaceShotsTest : public testsupport::WindowTest {
 protected:
  RaceShotsTest() { windowOptions.hidden = true; }
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    Random::Seed(11);
    qlFW::RegisterFrameworkComponents();
    RegisterGameComponents();
    flowtest::ForgetRunState();
    flowtest::StartServices();
    LevelModel::Instance().Dispose();
    bot_ = std::make_unique<AutoplayBot>(app_->GetEngine(), screen_, BotStyle::Best);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    WindowTest::TearDown();
  }

  // Frames, the bot playing, until `done`; false after `frames`.
  bool FramesUntil(const std::function<bool()>& done, int frames = 6000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  void Frame() {
    bot_->Frame();
    app_->Frame();
    screen_.Update();
  }
  void Shoot(const std::string& name) {
    std::optional<FrameImage> image = app_->FrameAndCapture();
    ASSERT_TRUE(image);
    KeepPicture(name, *image);
  }
  static SceneObject* Find(const char* path) { return Engine::Current().Scenes().Find(path); }
  static bool Shown(SceneObject* root, const std::string& path) {
    Transform* part = root ? root->GetTransform().Find(path) : nullptr;
    return part && part->GetSceneObject().ActiveInHierarchy();
  }
  DoorBase* DoorOf(ETeam team, EDoorType type) const {
    for (auto& door : LevelRoadMgr::Instance->Doors())
      if (DoorBase* d = door->GetComponent<DoorBase>(); d->teamType == team && d->doorType == type) return d;
    return nullptr;
  }

  ScreenReader screen_;
  std::unique_ptr<AutoplayBot> bot_;
};

TEST_F(RaceShotsTest, TheMomentsOfARace) {
  Prefs::SetInt(LevelModel::levelIndexKey, 6);  // wood door, brick wall, glass door
  Engine::Current().Scenes().LoadScene("Start");
  ASSERT_TRUE(FramesUntil([] { return IGamePhases::Instance() && LevelRoadMgr::Instance; }));
  SceneObject* player = Find("Player");
  SceneObject* npc = Find("Npc");
  ASSERT_TRUE(player && npc);
  auto* role = player->GetComponent<LevelPlayerRoleV2>();
  Time::SetTimeScale(2);  // the race at twice its speed: the pictures are the same

  // Both roads, their first doors and both roles, just off the line.
  ASSERT_TRUE(FramesUntil([&] { return player->GetTransform().Position().z > 2; }));
  Shoot("start");

  // At the wood door with the flamethrower in hand.
  ASSERT_TRUE(FramesUntil([&] { return role->CurrState() == EStateName::Doorway && Shown(player, "Flamethrower"); }));
  for (int i = 0; i < 20; ++i) Frame();
  Shoot("tool");

  // The rival's wood door burning, seen by a camera put beside the rival's road for the picture
  // as soon as the fire shows; the picture follows once the camera has turned to it.
  DoorBase* rivalsWood = DoorOf(ETeam::Npc, EDoorType::Wood_Door);
  ASSERT_TRUE(FramesUntil([&] { return rivalsWood->Hp < rivalsWood->FullHp; }));
  SceneObject* side = SceneObject::Create("RivalView");
  side->GetTransform().SetEulerAngles({28, 15, 0});
  auto* view = side->AddComponent<VirtualCamera>();
  view->priority = 100;
  view->follow = &npc->GetTransform();
  view->followOffset = {-2, 5.5, -7.5};
  const float turned = Time::UnscaledTime() + 1.0f;  // the brain blends over 0.6 s
  ASSERT_TRUE(FramesUntil([&] { return Time::UnscaledTime() >= turned; }));
  ASSERT_GT(rivalsWood->Hp, 0) << "still burning";
  EXPECT_TRUE(Shown(&rivalsWood->GetSceneObject(), "Effect"));
  auto* rival = npc->GetComponent<LevelNpcRoleV2>();
  ASSERT_TRUE(rival->roleAnimator);
  SceneObject* rivalModel = &rival->roleAnimator->GetSceneObject();
  EXPECT_TRUE(Shown(rivalModel, "Flamethrower"));
  EXPECT_TRUE(Shown(rivalModel,
                    "TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT R Clavicle/TT R UpperArm/TT R Forearm/TT R "
                    "Hand/Ctrl_007/Bone003/Bone004/Effect/Effects_fire1"));
  Shoot("rival-fire");
  side->Destroy();

  // The glass door cracked by the axe, not yet broken.
  GlassDoor* glass = dynamic_cast<GlassDoor*>(DoorOf(ETeam::Player, EDoorType::Glass_Door));
  ASSERT_TRUE(glass);
  ASSERT_TRUE(FramesUntil([&] { return glass->CurrentCrack() && glass->Hp <= glass->FullHp / 2 && glass->Hp > 0; }));
  Shoot("cracked-glass");

  // The winner on the end platform, turning to face the road, and then under the win panel with
  // the diamond in hand.
  Transform* stand = LevelRoadMgr::Instance->endPlatformPoint.Get();
  ASSERT_TRUE(
      FramesUntil([&] { return Vector3::Distance(player->GetTransform().Position(), stand->Position()) < 0.02f; }));
  EXPECT_EQ(role->CurrState(), EStateName::Win);
  EXPECT_EQ(npc->GetComponent<LevelNpcRoleV2>()->CurrState(), EStateName::Lose);
  Shoot("winner");
  ASSERT_TRUE(FramesUntil([&] { return Shown(player, "钻石"); }));
  for (int i = 0; i < 40; ++i) Frame();
  Shoot("win-panel");
}

}  // namespace
