// Raising named events on the bus: typed and untyped, with one and with ten handlers, the way
// game components register them (a method on a target).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/core/EventManager.h"

namespace {

using platform::Action;
using qlFW::EventManager;

constexpr const char* kEventName = "LevelOperationSpeedChangeEvent";

struct Listener {
  long total = 0;
  void OnSpeed(int value) { total += value; }
  void OnNewGame() { ++total; }
};

// A fresh bus with `count` listeners, each registered typed and untyped under the event name.
std::vector<Listener> Register(EventManager& bus, int count) {
  bus.Clear();
  bus.Dispose();
  std::vector<Listener> listeners(static_cast<size_t>(count));
  EventManager& fresh = EventManager::Instance();
  for (Listener& l : listeners) {
    fresh.RegisterEvent<int>(kEventName, Action<int>(&l, &Listener::OnSpeed));
    fresh.RegisterEvent(kEventName, Action<>(&l, &Listener::OnNewGame));
  }
  return listeners;
}

void TypedRaise(benchmark::State& state) {
  std::vector<Listener> listeners = Register(EventManager::Instance(), static_cast<int>(state.range(0)));
  EventManager& bus = EventManager::Instance();
  int value = 0;
  for (auto _ : state) bus.InvokeEvent<int>(kEventName, ++value);
  benchmark::DoNotOptimize(listeners.front().total);
}
BENCHMARK(TypedRaise)->Arg(1)->Arg(10);

void UntypedRaise(benchmark::State& state) {
  std::vector<Listener> listeners = Register(EventManager::Instance(), static_cast<int>(state.range(0)));
  EventManager& bus = EventManager::Instance();
  for (auto _ : state) bus.InvokeEvent(kEventName);
  benchmark::DoNotOptimize(listeners.front().total);
}
BENCHMARK(UntypedRaise)->Arg(1)->Arg(10);

// A raise of a payload type nobody registered: the common "nobody listens" path.
void TypedRaiseUnheard(benchmark::State& state) {
  std::vector<Listener> listeners = Register(EventManager::Instance(), 10);
  EventManager& bus = EventManager::Instance();
  for (auto _ : state) bus.InvokeEvent<float>(kEventName, 1.0f);
  benchmark::DoNotOptimize(listeners.front().total);
}
BENCHMARK(TypedRaiseUnheard);

}  // namespace
