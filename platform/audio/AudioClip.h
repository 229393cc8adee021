// A decoded sound: interleaved 16-bit samples with their rate and channel count, and the name of
// the file it came from ("Audio/UIButton.wav" is "UIButton"). The playing backend may attach its
// own copy in the device's format. A clip can be handed out while a worker still decodes it:
// whatever asks for its samples (or its length) waits for them, so what plays is the same
// however fast the worker was.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform {

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);
  // The format read from a file's header now, the samples made by `decode` on a worker from now
  // on; a decode that fails (it logs why) leaves the clip silent. Frames never wait for the worker.
  static std::shared_ptr<AudioClip> Decoding(std::string name, int channels, int frequency,
                                             std::function<std::vector<int16_t>()> decode);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Waits for a decode under way.
  const std::vector<int16_t>& Samples() const;
  size_t Frames() const { return Samples().size() / static_cast<size_t>(channels_); }
  // Seconds (waits, as Samples does).
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency_); }

  // The backend's converted copy, freed with the clip: made by `make` for the first caller that
  // gets one from it (empty answers are not kept), on any thread; a caller meanwhile waits for it.
  std::shared_ptr<void> DeviceData(const std::function<std::shared_ptr<void>()>& make) const;

 private:
  std::string name_;
  int channels_;
  int frequency_;
  mutable std::vector<int16_t> samples_;
  mutable std::mutex mutex_;  // guards the decode under way
  mutable TaskHandle decoding_;
  std::shared_ptr<std::vector<int16_t>> decoded_;  // where the worker puts the samples
  mutable std::mutex deviceMutex_;  // guards the converted copy
  mutable std::shared_ptr<void> deviceData_;
};

}  // namespace platform
