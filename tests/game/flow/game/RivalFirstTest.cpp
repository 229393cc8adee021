// The rival's race as the player sees it, through the whole game and the real frame loop with the
// idle bot (which only presses play and continue, so the rival wins level 1): the rival's marker
// runs along the progress bar with the rival, and when the rival reaches the end first a line
// says so, the view goes to the rival running onto the platform while the player's runner stands
// in its loss, and only a moment after the rival's arrival does the lose panel come.
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/GamePlay.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLocator.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/game/flow/game/BotPlay.h"

namespace {

using namespace flowtest;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

const std::string kProgress = std::string(kLevelPanel) + "/progress";
const std::string kRivalWins = std::string(kLevelPanel) + "/RivalWins";

SceneObject* Find(const std::string& path) { return platform::Engine::Current().Scenes().Find(path); }

// Where a marker stands along the bar, as a share of the markers' travel, read off the screen.
float ShareAlongBar(const std::string& marker) {
  platform::RectTransform* area = platform::UiLocator::Find(kProgress + "/Markers");
  platform::RectTransform* rect = platform::UiLocator::Find(kProgress + "/Markers/" + marker);
  if (!area || !rect) return -1;
  const platform::Rect r = area->GetRect();
  float left = platform::CanvasSpace::LocalToScreenPoint(*area, {r.XMin(), r.Center().y}).x;
  float right = platform::CanvasSpace::LocalToScreenPoint(*area, {r.XMax(), r.Center().y}).x;
  return (platform::UiLocator::ScreenPointOf(*rect).x - left) / (right - left);
}

// How far the rival has run from the start line to the stand point on the platform.
float RivalShareOfRoad() {
  float end = Find("Track/EndPlatform/EndPos")->GetTransform().Position().z;
  return Find("Npc")->GetTransform().Position().z / end;
}

bool LineShown() {
  SceneObject* line = Find(kRivalWins);
  return line && line->ActiveInHierarchy();
}

std::string LiveCamera() {
  auto* brain = platform::Camera::Main()->GetSceneObject().GetComponent<platform::CameraBrain>();
  platform::VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
  return live ? live->GetSceneObject().Name() : "";
}

TEST(RivalFirst, TheRivalsMarkerRunsAlongTheBarWithTheRival) {
  BotPlay play(1, 0, BotStyle::Idle);
  ASSERT_TRUE(play.PlayUntil([] { return IsOpen(kLevelPanel); }, 10));
  std::vector<float> shares;
  ASSERT_TRUE(play.PlayUntil(
      [&] {
        if (!IsOpen(kLevelPanel) || LineShown()) return true;
        shares.push_back(ShareAlongBar("Rival"));
        EXPECT_NEAR(shares.back(), RivalShareOfRoad(), 0.01f) << "after " << shares.size() << " frames";
        return false;
      },
      60));
  ASSERT_GT(shares.size(), 60u);
  // The level panel's template is read on a worker thread that the test's frames do not wait for,
  // so on a busy machine the rival is already some way (up to half) down its road when the bar
  // first shows: where the marker is first seen is not the test's to hold, only that it follows.
  for (size_t i = 1; i < shares.size(); ++i) ASSERT_GE(shares[i], shares[i - 1] - 1e-4f) << "frame " << i;
  EXPECT_GT(shares.back(), 0.85f) << "up to the end point";
  // The idle player stands at its first door all the while: its knob stays where its fill ends.
  EXPECT_LT(ShareAlongBar("Player"), 0.6f);
}

TEST(RivalFirst, ALineSaysTheRivalWonAndTheViewShowsItArriveBeforeTheLosePanel) {
  BotPlay play(1, 0, BotStyle::Idle);
  ASSERT_TRUE(play.PlayUntil(LineShown, 60));
  const float contact = platform::Time::UnscaledTime();
  EXPECT_EQ(Find(kRivalWins + "/Text")->GetComponent<platform::Text>()->GetText(), "The rival got the diamond!");
  EXPECT_FALSE(IsOpen(kLosePanel));
  EXPECT_EQ(LiveCamera(), "RivalVCam");

  // While the rival runs onto the platform it stays in the middle of the view, and the player's
  // runner has stopped and plays its loss.
  platform::Transform& runner = Find("Player")->GetTransform();
  const Vector3 standing = runner.Position();
  ASSERT_TRUE(play.PlayUntil([&] { return play.screen.ViewSettled(); }, 2));
  bool rivalInView = true;
  ASSERT_TRUE(play.PlayUntil(
      [&] {
        Vector3 at = platform::Camera::Main()->WorldToScreenPoint(Find("Npc")->GetTransform().Position());
        const float w = static_cast<float>(platform::Device::ScreenWidth());
        const float h = static_cast<float>(platform::Device::ScreenHeight());
        rivalInView =
            rivalInView && at.z > 0 && at.x > 0.2f * w && at.x < 0.8f * w && at.y > 0.15f * h && at.y < 0.7f * h;
        return LiveCamera() != "RivalVCam";
      },
      3));
  EXPECT_TRUE(rivalInView);
  EXPECT_EQ(LiveCamera(), "WinVCam") << "the rival has arrived";
  EXPECT_EQ(runner.Position(), standing);
  auto* animator = Find("Player")->GetComponentInChildren<platform::Animator>();
  ASSERT_TRUE(animator);
  EXPECT_EQ(animator->CurrentStateName(), "lose");

  // It cheers with its diamond a moment, under the line, before the lose panel.
  const float arrived = platform::Time::UnscaledTime();
  EXPECT_TRUE(LineShown());
  EXPECT_FALSE(IsOpen(kLosePanel));
  ASSERT_TRUE(play.PlayUntil([] { return IsOpen(kLosePanel); }, 5));
  EXPECT_GE(platform::Time::UnscaledTime() - arrived, GamePlay::kRivalCheerSeconds - 0.02f);
  const float walkOntoPlatform = 2.0f;  // the winner's walk and turn
  EXPECT_GE(platform::Time::UnscaledTime() - contact, walkOntoPlatform + GamePlay::kRivalCheerSeconds - 0.02f);
  EXPECT_FALSE(IsOpen(kLevelPanel));
}

}  // namespace
