// Tween update costs through real engine frames: 10,000 float tweens, transform moves, and
// sequences of joined tweens, each reported per tween moved.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace {

using namespace platform;

constexpr int kTweens = 10000;

struct Bench {
  Bench() { Log::SetConsole(false); }
  ~Bench() { Log::SetConsole(true); }
  void Frame() { app.Step(1); }
  HeadlessApp app;
};

void ReportPerTween(benchmark::State& state, int tweens) {
  state.counters["per_tween"] =
      benchmark::Counter(tweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Looping back and forth for ever, so every frame moves every tween.
void BM_FloatTweens(benchmark::State& state) {
  Bench bench;
  std::vector<float> values(kTweens, 0.0f);
  for (float& v : values)
    Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.5f)
        .SetEase(Ease::InOutCubic)
        .SetLoops(-1, LoopType::Yoyo);
  bench.Frame();
  for (auto _ : state) bench.Frame();
  benchmark::DoNotOptimize(values.data());
  ReportPerTween(state, kTweens);
}
BENCHMARK(BM_FloatTweens);

void BM_TransformMoves(benchmark::State& state) {
  Bench bench;
  constexpr int kMovers = 1000;
  for (int i = 0; i < kMovers; ++i) {
    SceneObject* object = SceneObject::Create("Mover");
    TweenLocalMove(object->GetTransform(), Vector3(1, 2, 3), 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  bench.Frame();
  for (auto _ : state) bench.Frame();
  ReportPerTween(state, kMovers);
}
BENCHMARK(BM_TransformMoves);

// A guide's sequence: two joined pairs with a pause between, looping for ever.
void BM_Sequences(benchmark::State& state) {
  Bench bench;
  constexpr int kSequences = 1000;
  std::vector<float> values(kSequences * 2, 0.0f);
  auto tween = [](float& v, float end) { return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, 0.4f); };
  for (int i = 0; i < kSequences; ++i) {
    float& a = values[2 * i];
    float& b = values[2 * i + 1];
    Sequence::Create()
        .Append(tween(a, 1))
        .Join(tween(b, 1))
        .AppendInterval(0.2f)
        .Append(tween(a, 0))
        .Join(tween(b, 0))
        .SetLoops(-1);
  }
  bench.Frame();
  for (auto _ : state) bench.Frame();
  benchmark::DoNotOptimize(values.data());
  ReportPerTween(state, kSequences * 4);
}
BENCHMARK(BM_Sequences);

}  // namespace
