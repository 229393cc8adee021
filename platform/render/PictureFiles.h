// Picture files of either kind the game ships: block-compressed KTX ("NAME.ktx.gz", what the art
// tools write for the GPU, or "NAME.ktx") and PNG. One place that knows both, for the decoders that find a
// picture by its file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;

namespace PictureFiles {
// The extensions, the preferred first.
inline constexpr const char* kExtensions[] = {".ktx.gz", ".ktx", ".png"};
// By the file's extension; empty, after logging, when the bytes are not a picture of that kind.
std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes, const std::string& path);
// `stem` with the first extension that has a file; empty, after logging, when none can be read.
std::shared_ptr<Texture> Read(const std::filesystem::path& stem);
}  // namespace PictureFiles

}  // namespace platform
