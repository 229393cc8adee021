// Where each sprite goes in the atlas picture: skyline packing in a few orders (tallest first,
// widest first, largest first, ...), in the power-of-two width that gives the smallest longest
// side, then the smallest area; the height is what the sprites take, rounded up to 4 rows.
#pragma once
#include <optional>
#include <vector>

namespace atlaspack {

struct Size {
  int width = 0, height = 0;
};

struct Point {
  int x = 0, y = 0;
};

struct Layout {
  int width = 0, height = 0;
  std::vector<Point> positions;  // top-left corner of each sprite, in input order
};

// `padding` transparent pixels around every sprite keep the filter from bleeding neighbours in.
// None when the sprites do not fit a 4096 x 4096 picture.
std::optional<Layout> Pack(const std::vector<Size>& sizes, int padding);

}  // namespace atlaspack
