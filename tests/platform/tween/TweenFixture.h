// The tween suites' world: a headless engine and small helpers that tween plain floats.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "tests/support/World.h"

namespace tweentest {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  // A tween of `value` to `end`, linear unless told otherwise.
  Tween FloatTween(float& value, float end, float duration, Ease ease = Ease::Linear) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration).SetEase(ease);
  }
  // Steps to `seconds` after the tweens made now (whole frames of 1/60 s).
  void StepTo(float seconds) { world.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  std::vector<std::string> events;  // outlives the world, for callbacks that run at its end
  testsupport::World world;
};

}  // namespace tweentest
