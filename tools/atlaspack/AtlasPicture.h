// The atlas's picture and description from the rendered sprites and their layout.
#pragma once
#include <string>
#include <vector>

#include "tools/atlaspack/ArtList.h"
#include "tools/atlaspack/Packer.h"
#include "tools/atlaspack/Picture.h"

namespace atlaspack {

// Every sprite copied to its place. Transparent pixels around the art take the colour of the art
// beside them, so the filter blends edges with their own colour instead of black.
Picture ComposeAtlas(const std::vector<Picture>& sprites, const Layout& layout, int padding);

// The engine's atlas description: {"sprites": {NAME: {"x", "y", "w", "h"}}}, with "border" for a
// sliced sprite, sorted by name, one sprite a line so changes read well in a diff.
std::string AtlasDescription(const std::vector<SpriteSource>& sources, const std::vector<Picture>& sprites,
                             const Layout& layout);

}  // namespace atlaspack
