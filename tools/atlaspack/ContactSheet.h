// A picture of every atlas sprite over a checkerboard, each with its name and size, for people to
// look at (docs/content/ui-atlas.png).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/atlaspack/Picture.h"

namespace atlaspack {

struct SheetEntry {
  std::string name;
  const Picture* picture = nullptr;
  bool sliced = false;  // the sprite has a border: shown small, stretched by its middle
};

// None when `fontBytes` hold no usable font. Sprites larger than a cell are shrunk to fit.
std::optional<Picture> RenderContactSheet(const std::string& title, const std::vector<SheetEntry>& entries,
                                          std::vector<uint8_t> fontBytes);

}  // namespace atlaspack
