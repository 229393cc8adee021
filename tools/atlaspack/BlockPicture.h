// A picture written block-compressed for the GPU: a gzipped KTX file ("NAME.ktx.gz") of BC3 blocks
// (BC1 where every pixel is opaque), which the game unpacks and uploads without decoding pixels.
#pragma once
#include <filesystem>
#include <optional>

#include "tools/atlaspack/Picture.h"

namespace atlaspack {

bool WriteBlockPicture(const std::filesystem::path& path, const Picture& picture);
// The bytes of such a file for RGBA8 pixels kept bottom row first (as the engine keeps them);
// empty for a wrong size.
std::vector<uint8_t> BlockFileBytes(int width, int height, const std::vector<uint8_t>& bottomFirstRgba);
// The blocks decoded again, as a picture with its top row first; nothing when the file is not one.
std::optional<Picture> ReadBlockPicture(const std::filesystem::path& path);

}  // namespace atlaspack
