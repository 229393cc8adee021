// An RGBA8 picture with its top row first, as SVG rasterisers and image editors lay pixels out,
// and its PNG reading and writing through the engine's codec (which keeps rows bottom-first).
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace atlaspack {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

std::optional<Picture> ReadPng(const std::filesystem::path& path);
bool WritePng(const std::filesystem::path& path, const Picture& picture);

// Copies `src` whole into `dst` with its top-left corner at (x, y); it must fit.
void Blit(Picture& dst, const Picture& src, int x, int y);
// `src` drawn over `dst` at (x, y) with straight alpha; parts outside `dst` are dropped.
void BlendOver(Picture& dst, const Picture& src, int x, int y);
// A copy shrunk by area averaging (premultiplied, so edges keep their colour) to fit a box.
Picture ShrinkToFit(const Picture& src, int maxWidth, int maxHeight);

}  // namespace atlaspack
