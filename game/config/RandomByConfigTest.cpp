// The weighted-draw diagnostic.
#include "game/config/RandomByConfigTest.h"

#include <cstdio>
#include <string>

#include "platform/core/Log.h"

// Draws TestCount keys and logs each weight with its count and share; the keys are positions in
// values, so they can index it when the lines are written.
void RandomByConfigTest::TestResult() {
  rbc = std::make_unique<RandomByConfig>(values);
  result.clear();
  // Starting every key at zero gives one that is never drawn its own line too.
  for (int key = 0; key < static_cast<int>(values.size()); ++key) result[key] = 0;
  for (int i = 0; i < TestCount; ++i) ++result[rbc->GetRandomKey()];
  for (const auto& [key, count] : result) {
    const double percent = TestCount > 0 ? count * 100.0 / TestCount : 0.0;
    char line[96];
    std::snprintf(line, sizeof line, "%d --------- %d --------- %.4f", values[key], count, percent);
    platform::Log::Message(line);
  }
}
