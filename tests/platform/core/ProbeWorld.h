// The fixture of the core suites: a headless world, a journal of hooks and helpers that hang
// probes on new objects. At the end it tears the engine down and insists on a legal hook order.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/SceneObject.h"
#include "tests/platform/core/Probe.h"
#include "tests/support/World.h"

namespace coretest {

class ProbeWorld : public ::testing::Test {
 protected:
  void TearDown() override {
    EndWorld();
    EXPECT_THAT(journal.violations, ::testing::IsEmpty());
  }

  testsupport::World& World() { return *world_; }
  void EndWorld() { world_.reset(); }
  platform::SceneObject* Make(std::string name, platform::SceneObject* parent = nullptr) {
    return platform::SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
  }
  Probe& AddProbe(platform::SceneObject* object, std::string label) {
    return *object->AddComponent<Probe>(journal, std::move(label));
  }
  // A new object carrying one probe labelled like the object.
  Probe& MakeProbed(const std::string& name, platform::SceneObject* parent = nullptr) {
    return AddProbe(Make(name, parent), name);
  }
  std::vector<std::string> Lifecycle() const { return journal.Lifecycle(); }

  Journal journal;

 private:
  std::unique_ptr<testsupport::World> world_ = std::make_unique<testsupport::World>();
};

}  // namespace coretest
