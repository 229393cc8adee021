// The scene the runner opens until the game's own scenes exist: it loads from the shipped data
// folder, builds without an error and shows both roads with their doors and the title.
#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/support/World.h"

TEST(Showroom, LoadsFromTheShippedDataAndBuildsWithoutErrors) {
  testsupport::World world;
  qlFW::RegisterFrameworkComponents();
  auto load = world.Scenes().LoadSceneAsync("Showroom");
  ASSERT_TRUE(world.StepUntilAnswered([&] { return load->IsDone(); }));
  world.Step();
  EXPECT_FALSE(load->Failed());
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u);
  EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Showroom");
  ASSERT_NE(platform::Camera::Main(), nullptr);
  for (const char* door : {"PlayerRoad_WoodDoor", "RivalRoad_PasswordDoor", "EndPlatform"})
    EXPECT_NE(world.Scenes().Find(door), nullptr) << door;
  platform::SceneObject* title = world.Scenes().Find("Canvas/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<platform::Text>()->GetText(), "Door Race");
}
