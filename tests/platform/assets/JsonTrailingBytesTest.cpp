// Every reader of a JSON file takes only a whole document: a shipped file followed by NUL bytes
// and junk (which the JSON parser alone would take for the end of the text) is refused, and the
// log names the file. The same files read whole stay good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/anim/AnimationDecoders.h"
#include "platform/core/FileBytes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PictureFiles.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Settings.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

// The length is given because the text starts with NUL: built from the pointer alone, the string
// would end there and be empty. The six bytes are two NULs and four letters.
const std::string kJunk("\0\0junk", 6);

std::vector<uint8_t> ShippedBytes(const std::string& relative) {
  return platform::ReadFileBytes(testsupport::RepoDataFolder() + "/" + relative).value();
}

// Takes its own copy of the bytes, so the junk is added without touching the caller's.
std::vector<uint8_t> WithJunk(std::vector<uint8_t> bytes) {
  bytes.insert(bytes.end(), kJunk.begin(), kJunk.end());
  return bytes;
}

TEST(JsonTrailingBytes, EveryAssetReaderRefusesBytesAfterTheDocument) {
  testsupport::World world;
  using Decode = std::function<bool(const std::vector<uint8_t>&, const std::string&)>;
  // Read once, ahead of the table, because the atlas reader needs a picture beside its JSON; the
  // lambda below holds it by reference.
  const auto atlasPicture = platform::PictureFiles::Read(testsupport::RepoDataFolder() + "/Resources/UI/CommonAtlas");
  // The readers return different asset types, so each is wrapped to answer only whether it gave an
  // asset.
  const std::pair<std::string, Decode> files[] = {
      {"Resources/Doors/Meshes/BrickWall_Frame.mesh",
       [](const auto& b, const std::string& f) { return platform::Mesh::FromFile(b, f) != nullptr; }},
      {"Resources/Models/Flat.mat",
       [](const auto& b, const std::string& f) { return platform::Material::FromFile(b, f) != nullptr; }},
      {"Resources/Roles/Anim/walk.anim.json",
       [](const auto& b, const std::string& f) { return platform::DecodeAnimationClip(b, f) != nullptr; }},
      {"Resources/Roles/Anim/Role.controller.json",
       [](const auto& b, const std::string& f) { return platform::DecodeAnimatorController(b, f) != nullptr; }},
      {"Resources/UI/CommonAtlas.atlas.json",
       [&](const auto& b, const std::string& f) {
         return platform::SpriteAtlas::Parse(b, atlasPicture, f) != nullptr;
       }},
  };
  for (const auto& [file, decode] : files) {
    SCOPED_TRACE(file);
    world.Log().Clear();
    // The whole file is read first: once it is accepted, the refusal below can only come from the
    // added bytes.
    EXPECT_TRUE(decode(ShippedBytes(file), file));
    // Counted before the damaged read, which logs an error of its own.
    EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u);
    EXPECT_FALSE(decode(WithJunk(ShippedBytes(file)), file));
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, file));
  }
}

TEST(JsonTrailingBytes, SettingsWithBytesAfterTheDocumentAreDamagedAndTheDefaultsHold) {
  testsupport::TempFolder data;
  const std::vector<uint8_t> shipped = WithJunk(ShippedBytes("settings.json"));
  // The file has to be in place before Reload reads the settings from this world's data folder.
  data.Write("settings.json", std::string(shipped.begin(), shipped.end()));
  testsupport::World::Options options;
  options.dataFolder = data.Path();
  testsupport::World world(options);
  platform::Settings::Reload();
  // The caller's default of -1 comes back although the JSON ahead of the junk is whole: no value
  // is kept from a damaged document.
  EXPECT_EQ(platform::Settings::GetInt("net.maxAnswerBytes", -1), -1);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error,
                                   "settings.json is damaged (bytes after the end of the JSON document"));
  platform::Settings::Reload();
}

}  // namespace
