// The voice mixer's cost: sixteen voices playing at once (looping clips, half of them panned),
// mixed a sound card's buffer at a time, reported as the share of one core it takes to keep up
// with 48 kHz.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/MixFormat.h"
#include "platform/audio/VoiceMixer.h"

namespace {

using namespace platform;

constexpr int kVoices = 16;

void BM_MixSixteenVoices(benchmark::State& state) {
  VoiceMixer mixer;
  for (int v = 0; v < kVoices; ++v) {
    // A second of a different buzz for each voice, so none of them is a run of one value.
    auto samples = std::make_shared<DeviceSamples>(kMixFrequency * kMixChannels);
    for (size_t i = 0; i < samples->size(); ++i) (*samples)[i] = static_cast<int16_t>((i * (37 + v)) % 4000 - 2000);
    mixer.Add(static_cast<VoiceId>(v + 1), samples, true, 0.5f, v % 2 ? 0.6f : 0.0f);
  }
  std::vector<int16_t> buffer(kMixBufferFrames * kMixChannels);
  for (auto _ : state) {
    mixer.Mix(buffer.data(), buffer.size());
    benchmark::DoNotOptimize(buffer.data());
  }
  // Seconds of sound one buffer holds, against the seconds it took to mix.
  constexpr double kBufferSeconds = static_cast<double>(kMixBufferFrames) / kMixFrequency;
  state.counters["core_percent"] = benchmark::Counter(
      kBufferSeconds / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixSixteenVoices);

}  // namespace
