// The check that stays on in the shipped build (the release preset compiles out `assert`): a
// handle dereferenced after its target was destroyed, or any other broken contract, ends the
// process with what broke and where, rather than running on through a null pointer.
#include "platform/core/Check.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneObject.h"
#include "tests/support/World.h"

namespace {

using platform::Ref;
using platform::SceneObject;

class CheckDeathTest : public ::testing::Test {
 protected:
  // The engine's worker threads are up: the child re-runs the test from the start.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CheckDeathTest, AHandleToADestroyedObjectEndsTheProcessNamingItsTypeAndWhere) {
  testsupport::World world;
  SceneObject* door = SceneObject::Create("Door");
  Ref<SceneObject> handle = door;
  door->Destroy();
  world.Step();  // freed at the end of the frame
  ASSERT_FALSE(handle);
  EXPECT_DEATH(handle->SetActive(false),
               "check failed at .*platform/core/Object\\.h:[0-9]+: Ref<platform::SceneObject> dereferenced after "
               "its target was destroyed\n  at ");

  Ref<platform::Transform> never;
  EXPECT_DEATH(never->SetPosition({1, 0, 0}), "Ref<platform::Transform> dereferenced without a target");
}

TEST_F(CheckDeathTest, ABrokenContractNamesTheFileAndLineOfItsCheck) {
  const int line = __LINE__ + 1;
  auto breach = [](int doors) { DR_CHECK(doors >= 0, "door count " + std::to_string(doors) + " below zero"); };
  breach(2);  // holds: nothing happens
  EXPECT_DEATH(breach(-1), "check failed at .*CheckTest\\.cpp:" + std::to_string(line) + ": door count -1 below zero");
}

TEST_F(CheckDeathTest, ASecondEngineWhileOneRunsIsABrokenContract) {
  testsupport::World world;
  EXPECT_DEATH(testsupport::World second, "a second Engine made while one runs");
}

}  // namespace
