// Picture files by extension.
#include "platform/render/PictureFiles.h"

#include <optional>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/render/KtxCodec.h"
#include "platform/render/PngCodec.h"

namespace platform::PictureFiles {

std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes, const std::string& path) {
  // The match is case-sensitive, and any other ending, or none, goes to the PNG decoder.
  if (path.ends_with(".ktx") || path.ends_with(".ktx.gz")) return KtxCodec::Decode(bytes, path);
  return PngCodec::Decode(bytes, path);
}

std::shared_ptr<Texture> Read(const std::filesystem::path& stem) {
  for (const char* extension : kExtensions) {
    std::filesystem::path file = stem;
    // Appended rather than replaced, so a dot in the stem survives: "icon.v2" becomes
    // "icon.v2.ktx.gz".
    file += extension;
    // With an error code the check does not throw; a path that cannot be queried counts as absent.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file);
    // The first file found settles the result: if it cannot be read or decoded, later extensions
    // are not tried.
    if (bytes) return Decode(*bytes, file.string());
    Log::Error("Image '" + file.string() + "': cannot be read");
    return nullptr;
  }
  Log::Error("Image '" + stem.string() + "': no .ktx.gz, .ktx or .png file");
  return nullptr;
}

}  // namespace platform::PictureFiles
