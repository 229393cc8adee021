// A mix sink that writes a 16-bit PCM WAV file in the mix format. The header's sizes are written
// again after every block, so a run that is killed still leaves a file every player reads.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/MixSink.h"

namespace platform {

class WavFileSink : public MixSink {
 public:
  // Empty when the file cannot be made; `why` then says what failed.
  static std::shared_ptr<WavFileSink> Create(const std::string& path, std::string& why);
  ~WavFileSink() override;

  void Write(const int16_t* samples, size_t count) override;

 private:
  explicit WavFileSink(std::FILE* file) : file_(file) {}
  void WriteHeader();

  std::FILE* file_;
  uint64_t dataBytes_ = 0;
};

}  // namespace platform
