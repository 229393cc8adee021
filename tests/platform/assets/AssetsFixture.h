// A world over a temporary data folder whose files the test writes, and a probe component that
// files can name: it reads a few fields of each kind and records what it saw when created.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BytesAsset.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/ResourceStore.h"
#include "tests/support/DataFolderTest.h"

namespace assetstest {

struct Probe : platform::Component {
  int count = 0;
  float speed = 0;
  std::string label;
  platform::Vector3 offset{};
  platform::Color tint = platform::Color::White();
  platform::Ref<platform::SceneObject> target;
  platform::Ref<Probe> partner;
  std::shared_ptr<platform::BytesAsset> data;
  std::vector<int> steps;

  // What OnCreate saw: its own label and the label of its partner (set by the partner's fields).
  static inline std::vector<std::string> created;

  static void Read(Probe& p, const platform::FieldReader& f) {
    f.Read("count", p.count);
    f.Read("speed", p.speed);
    f.Read("label", p.label);
    f.Read("offset", p.offset);
    f.Read("tint", p.tint);
    f.Read("target", p.target);
    f.Read("partner", p.partner);
    f.Read("data", p.data);
    f.Read("steps", p.steps);
  }

 protected:
  void OnCreate() override {
    Probe* other = partner.Get();
    created.push_back(label + "<-" + (other ? other->label : std::string("none")));
  }
};

class AssetsTest : public testsupport::DataFolderTest {
 protected:
  AssetsTest() : DataFolderTest("doorrace-assets-") {
    platform::ComponentRegistry::Register<Probe>("Probe", &Probe::Read);
    Probe::created.clear();
  }

  platform::ResourceStore& Store() { return platform::ResourceStore::Current(); }
};

}  // namespace assetstest
