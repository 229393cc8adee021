// WAV output of the mix.
#include "platform/audio/WavFileSink.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/audio/MixFormat.h"

namespace platform {
namespace {

// Writes a fixed-size header followed by raw samples. Create opens the file and writes a header
// with a data size of zero, which leaves the position where the samples begin. Each Write appends
// a block, adds its bytes to dataBytes_ and has WriteHeader refresh the sizes and return to the
// end. The sink owns the file, and its destructor refreshes the header once more before closing
// it.
constexpr uint32_t kHeaderBytes = 44;
constexpr uint32_t kBytesPerFrame = kMixChannels * sizeof(int16_t);

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::shared_ptr<WavFileSink> WavFileSink::Create(const std::string& path, std::string& why) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    why = std::strerror(errno);
    return nullptr;
  }
  // The constructor is private, so make_shared could not reach it.
  std::shared_ptr<WavFileSink> sink(new WavFileSink(file));
  sink->WriteHeader();
  return sink;
}

WavFileSink::~WavFileSink() {
  WriteHeader();
  std::fclose(file_);
}

// A WAV's sizes are 32-bit: past 4 GB (over six hours of mix) the file keeps growing but says 4 GB.
void WavFileSink::WriteHeader() {
  // The cap leaves room for the header, so the RIFF size below cannot wrap around 32 bits.
  auto data =
      static_cast<uint32_t>(std::min<uint64_t>(dataBytes_, std::numeric_limits<uint32_t>::max() - kHeaderBytes));
  std::vector<uint8_t> header;
  PutTag(header, "RIFF");
  // The RIFF size leaves out its own tag and size field: 1000 bytes of samples give 36 + 1000 =
  // 1036.
  PutLe(header, kHeaderBytes - 8 + data, 4);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  PutLe(header, 16, 4);
  PutLe(header, 1, 2);  // PCM
  PutLe(header, kMixChannels, 2);
  PutLe(header, kMixFrequency, 4);
  PutLe(header, kMixFrequency * kBytesPerFrame, 4);
  PutLe(header, kBytesPerFrame, 2);
  PutLe(header, 16, 2);
  PutTag(header, "data");
  PutLe(header, data, 4);
  long at = std::ftell(file_);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(header.data(), 1, header.size(), file_);
  // Goes back behind the samples, or the next block would overwrite the first ones. On the first
  // call the header write itself ends at the right place.
  if (at > static_cast<long>(kHeaderBytes)) std::fseek(file_, at, SEEK_SET);
  std::fflush(file_);
}

void WavFileSink::Write(const int16_t* samples, size_t count) {
  static_assert(std::endian::native == std::endian::little, "WAV samples are little-endian");
  std::fwrite(samples, sizeof(int16_t), count, file_);
  dataBytes_ += count * sizeof(int16_t);
  WriteHeader();
}

}  // namespace platform
