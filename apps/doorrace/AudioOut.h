// --audio-out FILE: what the game plays also goes to a WAV file, in a window (a copy of what the
// sound card gets) or headless (mixed in the game's time, so the same seed gives the same file).
#pragma once
#include <optional>

#include "apps/doorrace/RunnerOptions.h"
#include "platform/core/Engine.h"

namespace doorrace {

// Empty when the run may go on (with or without the file); otherwise the status to leave with,
// the reason printed.
std::optional<int> StartAudioOut(const RunnerOptions& options, platform::Engine& engine);

}  // namespace doorrace
