// imagediff BEFORE.png AFTER.png [HEATMAP.png]: prints how many pixels differ, by how much at
// most and on average (0..255 a channel), and the peak signal-to-noise ratio; the heat map shows
// each pixel's largest channel difference, times 8, in red over a grey copy of BEFORE.
// Exit status: 0 when the pictures are the same size, 2 otherwise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/FileBytes.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Texture.h"

namespace {

std::shared_ptr<platform::Texture> Load(const char* path) {
  std::optional<std::vector<uint8_t>> bytes = platform::ReadFileBytes(path);
  if (!bytes) return nullptr;
  return platform::PngCodec::Decode(*bytes, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: imagediff BEFORE.png AFTER.png [HEATMAP.png]\n");
    return 2;
  }
  auto before = Load(argv[1]), after = Load(argv[2]);
  if (!before || !after || before->Width() != after->Width() || before->Height() != after->Height()) {
    std::fprintf(stderr, "imagediff: the pictures cannot be read or differ in size\n");
    return 2;
  }
  const std::vector<uint8_t>& a = before->Pixels();
  const std::vector<uint8_t>& b = after->Pixels();
  size_t pixels = a.size() / 4, differing = 0;
  int largest = 0;
  double sum = 0, squares = 0;
  std::vector<uint8_t> heat(a.size());
  for (size_t p = 0; p < pixels; ++p) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) {
      int d = std::abs(static_cast<int>(a[p * 4 + c]) - static_cast<int>(b[p * 4 + c]));
      worst = std::max(worst, d);
      sum += d;
      squares += static_cast<double>(d) * d;
    }
    differing += worst > 0;
    largest = std::max(largest, worst);
    uint8_t grey = static_cast<uint8_t>((a[p * 4] + a[p * 4 + 1] + a[p * 4 + 2]) / 6);
    heat[p * 4] = static_cast<uint8_t>(std::min(255, grey + worst * 8));
    heat[p * 4 + 1] = heat[p * 4 + 2] = grey;
    heat[p * 4 + 3] = 255;
  }
  double mse = squares / static_cast<double>(pixels * 3);
  std::printf("%s: %zu of %zu pixels differ (%.2f %%), largest difference %d, mean %.4f, PSNR %s\n", argv[2], differing,
              pixels, 100.0 * static_cast<double>(differing) / static_cast<double>(pixels), largest,
              sum / static_cast<double>(pixels * 3),
              mse > 0 ? (std::to_string(10 * std::log10(255.0 * 255.0 / mse)).substr(0, 5) + " dB").c_str() : "exact");
  if (argc == 4 && !platform::PngCodec::Write(argv[3], before->Width(), before->Height(), heat)) return 2;
  return 0;
}
