// The routine suites' world: one host object with a probe component, an event list stamped with
// frame numbers, and a count of routine frames alive (a guard local in each test routine).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/RoutineHost.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/support/World.h"

namespace routinetest {

using namespace platform;

// Lives in a routine's frame: the count says how many frames are still alive.
struct FrameGuard {
  explicit FrameGuard(int& count) : count_(&count) { ++*count_; }
  ~FrameGuard() { --*count_; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;

 private:
  int* count_;
};

class Probe : public RoutineHost {
 public:
  Probe() {
    RegisterRoutine("Tick", &Probe::Tick);
    RegisterRoutine("Scaled", &Probe::Scaled);
    RegisterRoutine("Label", &Probe::Label);
  }

  std::vector<std::string>* events = nullptr;
  int* liveFrames = nullptr;
  float lastScaled = 0;

  void Record(const std::string& what) { events->push_back(what + "@" + std::to_string(Time::FrameCount())); }

  // Records every frame it is resumed in.
  Routine Tick() {
    FrameGuard guard(*liveFrames);
    for (;;) {
      Record("tick");
      co_await NextFrame{};
    }
  }
  Routine Scaled(float value) {
    lastScaled = value;
    co_await NextFrame{};
    Record("scaled");
  }
  Routine Label(std::string label) {
    FrameGuard guard(*liveFrames);
    Record(label);
    co_await WaitForSeconds{10};
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    host = SceneObject::Create("Host")->AddComponent<Probe>();
    Wire(*host);
  }

  Probe* AddHost(const std::string& name) {
    Probe* probe = SceneObject::Create(name)->AddComponent<Probe>();
    Wire(*probe);
    return probe;
  }
  void Wire(Probe& probe) {
    probe.events = &events;
    probe.liveFrames = &liveFrames;
  }
  void Record(const std::string& what) { host->Record(what); }
  RoutineScheduler& Scheduler() { return RoutineScheduler::Current(); }

  // Declared before the world so that they outlive every routine frame.
  int liveFrames = 0;
  std::vector<std::string> events;
  testsupport::World world;
  Probe* host = nullptr;
};

// Records `label` after the wait.
template <class Wait>
Routine RecordAfter(Probe& probe, Wait wait, std::string label) {
  FrameGuard guard(*probe.liveFrames);
  co_await std::move(wait);
  probe.Record(label);
}

}  // namespace routinetest
