// Tiles are copied row by row; frames keep the bottom row first, as the sheet does.
#include "tools/gallery/Sheet.h"

#include <algorithm>

#include "platform/render/PngCodec.h"

namespace gallery {

bool Sheet::Write(const std::string& file) const {
  constexpr int kGap = 4;
  int count = static_cast<int>(tiles_.size());
  // Fewer tiles than columns make a narrower sheet. The inner max keeps the division below from
  // dividing by zero when there are no tiles.
  int columns = std::min(columns_, std::max(1, count));
  // Rounds up, so 5 tiles in 3 columns take 2 rows.
  int rows = (count + columns - 1) / columns;
  int width = columns * (tileWidth_ + kGap) + kGap, height = rows * (tileHeight_ + kGap) + kGap;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 235);
  for (int i = 0; i < count; ++i) {
    const platform::FrameImage& tile = tiles_[static_cast<size_t>(i)];
    int column = i % columns, row = i / columns;
    int x0 = kGap + column * (tileWidth_ + kGap);
    // With two rows of tiles 100 high the sheet is 212 high, and the rows start at 108 and 4.
    int y0 = height - (row + 1) * (tileHeight_ + kGap);  // the first row at the top
    // Larger tiles are cropped to the cell; smaller ones sit at its lower left with background
    // around them.
    for (int y = 0; y < std::min(tileHeight_, tile.height); ++y) {
      const uint8_t* from = &tile.rgba[static_cast<size_t>(y) * static_cast<size_t>(tile.width) * 4];
      uint8_t* to = &rgba[(static_cast<size_t>(y0 + y) * static_cast<size_t>(width) + static_cast<size_t>(x0)) * 4];
      std::copy(from, from + std::min(tileWidth_, tile.width) * 4, to);
    }
  }
  return platform::PngCodec::Write(file, width, height, rgba);
}

}  // namespace gallery
