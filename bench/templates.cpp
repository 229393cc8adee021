// Instantiating a 50-object template (a root, 7 groups of 6 leaves, each object with a component
// reading a few fields, some referring to other objects of the tree). The goal is under 100
// microseconds per instance in a release build. Instances are destroyed outside the timing.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessApp.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"

namespace {

// The timed object's component, with one field for each kind of value the reader fills: whole
// number, float, string, colour and a reference to another object of the tree.
class Part : public platform::Component {
 public:
  int hitPoints = 0;
  float speed = 0;
  std::string label;
  platform::Color tint;
  platform::Ref<platform::SceneObject> link;

 protected:
  bool TakesFrameHooks() const override { return false; }
};

// Returns the template as JSON text in bytes, the form Parse takes. The count is 1 root + 7 groups
// + 7 * 6 leaves = 50 objects with one Part each.
std::vector<uint8_t> FiftyObjectTemplate() {
  using Json = nlohmann::ordered_json;
  auto part = [](int i, bool linked) {
    Json c = {{"type", "Part"},
              {"hitPoints", i},
              {"speed", i * 0.5},
              {"label", "part" + std::to_string(i)},
              {"tint", {1, 0.5, 0.25, 1}}};
    // Only the root and each group's first leaf carry a link, 8 of the 50 parts, and all of them
    // name the same leaf by its path below the root.
    if (linked) c["link"] = {{"ref", "Group0/Leaf0"}};
    return c;
  };
  Json root = {{"name", "Door"}, {"components", Json::array({part(0, true)})}, {"children", Json::array()}};
  // The root took number 0. Group g gets 1 + 7g and its leaves the six after it, so the last leaf
  // is part 49.
  int n = 1;
  for (int g = 0; g < 7; ++g) {
    Json group = {{"name", "Group" + std::to_string(g)},
                  {"transform", {{"position", {g, 0, 0}}, {"rotation", {0, 90, 0}}}},
                  {"components", Json::array({part(n++, false)})},
                  {"children", Json::array()}};
    for (int l = 0; l < 6; ++l)
      group["children"].push_back({{"name", "Leaf" + std::to_string(l)},
                                   {"transform", {{"position", {0, l, 0}}}},
                                   {"components", Json::array({part(n++, l == 0)})}});
    root["children"].push_back(group);
  }
  std::string text = root.dump();
  return {text.begin(), text.end()};
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
  platform::Log::SetConsole(false);
  platform::HeadlessApp app;
  // The name must equal the "type" written in the JSON, and the keys read here must equal those
  // written by FiftyObjectTemplate.
  platform::ComponentRegistry::Register<Part>("Part", [](Part& p, const platform::FieldReader& f) {
    f.Read("hitPoints", p.hitPoints);
    f.Read("speed", p.speed);
    f.Read("label", p.label);
    f.Read("tint", p.tint);
    f.Read("link", p.link);
  });
  // Parsed once before the loop, so only Instantiate is timed.
  auto tmpl = platform::Template::Parse(FiftyObjectTemplate(), "bench/Door.json");
  platform::SceneObject* parent = platform::SceneObject::Create("Track");
  std::vector<platform::SceneObject*> made;
  for (auto _ : state) {
    platform::SceneObject* door = tmpl->Instantiate(&parent->GetTransform());
    benchmark::DoNotOptimize(door);
    made.push_back(door);
    // Pausing the timer has a cost of its own, so it is done once per 64 instances rather than
    // after each one.
    if (made.size() == 64) {
      state.PauseTiming();
      for (auto* m : made) m->Destroy();
      app.Step();
      made.clear();
      state.ResumeTiming();
    }
  }
  // Items are objects, not instances: the rate counts 50 per iteration while the reported time
  // stays that of a whole tree.
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
