// The one format every mixer of the engine writes: 16-bit interleaved stereo at 48 kHz, filled a
// buffer of 1024 frames at a time by a sound card (about 21 ms, the latency of a tap's sound).
#pragma once

namespace platform {

constexpr int kMixFrequency = 48000;
constexpr int kMixChannels = 2;
constexpr int kMixBufferFrames = 1024;

}  // namespace platform
