// The award of a won level through the real game: the best bot plays a level with a top result at
// every door, and the win panel shows and books the base plus a bonus per door.
#include <gtest/gtest.h>

#include "game/model/LevelAward.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/game/BotPlay.h"

namespace {

using namespace flowtest;

std::string TextAt(const std::string& path) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(path);
  platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
  return text ? text->GetText() : "";
}

// Level 4 has a brick wall and a security door; the award's base has grown by one by then.
TEST(WinAward, AWinWithATopResultAtEveryDoorBooksTheBasePlusEveryBonus) {
  BotPlay play(4, 30);
  ASSERT_TRUE(play.PlayToWinPanel());
  const TuningValues tuning;
  const int award = tuning.AwardBase + 1 + 2 * tuning.AwardTopDoorBonus;
  EXPECT_EQ(LevelAward::Score(tuning, 4, 2), award);
  const LevelModel& model = LevelModel::Instance();
  EXPECT_EQ(model.TopResultDoors, 2);
  EXPECT_EQ(model.Score, award);
  EXPECT_EQ(model.Multiple, 1);
  EXPECT_EQ(TextAt(std::string(kWinPanel) + "/Award/Text"), std::to_string(award) + " × 1");
  EXPECT_EQ(TextAt(std::string(kWinPanel) + "/Diamond/Num"), std::to_string(30 + award)) << "the counter has risen";
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::LevelDiamondKey, 0), 30 + award) << "and the diamonds are saved";
}

}  // namespace
