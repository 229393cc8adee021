// A decoded sound: interleaved 16-bit samples with their rate and channel count, and the name of
// the file it came from ("Audio/UIButton.wav" is "UIButton"). The playing backend may attach its
// own copy in the device's format.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  size_t Frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  // Seconds.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency_); }

  // The backend's converted copy (main thread only); freed with the clip.
  const std::shared_ptr<void>& DeviceData() const { return deviceData_; }
  void SetDeviceData(std::shared_ptr<void> data) const { deviceData_ = std::move(data); }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  std::vector<int16_t> samples_;
  mutable std::shared_ptr<void> deviceData_;
};

}  // namespace platform
