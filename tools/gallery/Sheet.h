// A contact sheet: captured tiles laid out in a grid on a light background, written as PNG.
#pragma once
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace gallery {

class Sheet {
 public:
  Sheet(int columns, int tileWidth, int tileHeight)
      : columns_(columns), tileWidth_(tileWidth), tileHeight_(tileHeight) {}
  void Add(const platform::FrameImage& tile) { tiles_.push_back(tile); }
  size_t Count() const { return tiles_.size(); }
  // Answers false when the file cannot be written.
  bool Write(const std::string& file) const;

 private:
  int columns_, tileWidth_, tileHeight_;
  std::vector<platform::FrameImage> tiles_;
};

}  // namespace gallery
