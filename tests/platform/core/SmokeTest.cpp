/*
 * Steps a fresh world three frames and expects the frame count to be three.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "tests/support/World.h"
TEST(Smoke, Runs) {
  testsupport::World w;
  w.Step(3);
  EXPECT_EQ(platform::Time::FrameCount(), 3);
}
