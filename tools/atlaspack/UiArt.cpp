// Running the generator.
#include "tools/atlaspack/UiArt.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include <unistd.h>

#include "tools/atlaspack/ArtList.h"
#include "tools/atlaspack/AtlasPicture.h"
#include "tools/atlaspack/ContactSheet.h"
#include "tools/atlaspack/Packer.h"
#include "tools/atlaspack/Rasteriser.h"

namespace fs = std::filesystem;

namespace atlaspack {
namespace {

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of its own for the intermediate files, removed when the run ends however it ends.
class WorkDir {
 public:
  WorkDir() : path_(fs::temp_directory_path() / ("atlaspack-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~WorkDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

bool MakeJobs(const ArtList& list, const fs::path& source, std::vector<RasterJob>& jobs, std::string& error) {
  std::map<std::string, std::string> sources;
  auto load = [&](const std::string& file) -> const std::string* {
    auto it = sources.find(file);
    if (it != sources.end()) return &it->second;
    auto text = ReadText(source / file);
    if (!text) return nullptr;
    return &sources.emplace(file, std::move(*text)).first->second;
  };
  for (const auto& sprite : list.sprites) {
    const std::string label = "art.txt:" + std::to_string(sprite.line) + ": sprite '" + sprite.name + "'";
    const std::string* svg = load(sprite.svg);
    if (!svg) {
      error = label + ": cannot read " + sprite.svg;
      return false;
    }
    std::string why;
    auto filled = FillTemplate(*svg, sprite.params, why);
    if (!filled) {
      error = label + ": " + why;
      return false;
    }
    jobs.push_back({label, std::move(*filled), 0});
  }
  for (const auto& icon : list.appIcons) {
    const std::string* svg = load(icon.svg);
    if (!svg) {
      error = "art.txt: application icon: cannot read " + icon.svg;
      return false;
    }
    for (int size : icon.sizes) jobs.push_back({"application icon " + std::to_string(size), *svg, size});
  }
  return true;
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

bool BuildUiArt(const UiArtOptions& options, UiArtResult& result, std::string& error) {
  const auto listText = ReadText(options.source / "art.txt");
  if (!listText) {
    error = "cannot read " + (options.source / "art.txt").string();
    return false;
  }
  auto list = ParseArtList(*listText, "art.txt", error);
  if (!list) return false;
  std::vector<RasterJob> jobs;
  if (!MakeJobs(*list, options.source, jobs, error)) return false;

  WorkDir work;
  auto pictures = Rasterise(jobs, work.Path(), error);
  if (!pictures) return false;
  const std::vector<Picture> sprites(pictures->begin(), pictures->begin() + static_cast<long>(list->sprites.size()));

  std::vector<Size> sizes;
  std::vector<std::string> names;
  std::map<std::string, const Picture*> byName;
  for (size_t i = 0; i < sprites.size(); ++i) {
    sizes.push_back({sprites[i].width, sprites[i].height});
    names.push_back(list->sprites[i].name);
    byName[names.back()] = &sprites[i];
  }
  const auto layout = Pack(sizes, kAtlasPadding);
  if (!layout) {
    error = "the sprites do not fit a 4096 x 4096 atlas";
    return false;
  }
  auto write = [&](const fs::path& path, const Picture& picture) {
    if (!WritePng(path, picture)) {
      error = "cannot write " + path.string();
      return false;
    }
    result.written.push_back(path);
    return true;
  };
  const fs::path atlasBase = options.resources / list->atlas;
  if (!write(atlasBase.string() + ".png", ComposeAtlas(sprites, *layout, kAtlasPadding))) return false;
  const fs::path description = atlasBase.string() + ".atlas.json";
  if (!WriteText(description, AtlasDescription(names, sprites, *layout))) {
    error = "cannot write " + description.string();
    return false;
  }
  result.written.push_back(description);

  for (const auto& set : list->icons) {
    for (const auto& name : set.sprites) {
      if (!write(options.resources / set.folder / (name + ".png"), *byName[name])) return false;
    }
  }
  size_t next = sprites.size();
  for (const auto& icon : list->appIcons) {
    for (int size : icon.sizes) {
      if (!write(options.resources / (icon.path + "_" + std::to_string(size) + ".png"), (*pictures)[next++])) {
        return false;
      }
    }
  }

  if (!options.sheet.empty()) {
    auto font = ReadText(options.font);
    if (!font) {
      error = "cannot read the sheet's font " + options.font.string();
      return false;
    }
    std::vector<SheetEntry> entries;
    for (const auto& [name, picture] : byName) entries.push_back({name, picture});
    const std::string title = list->atlas + ": " + std::to_string(sprites.size()) + " sprites in " +
                              std::to_string(layout->width) + " x " + std::to_string(layout->height);
    auto sheet = RenderContactSheet(title, entries, std::vector<uint8_t>(font->begin(), font->end()));
    if (!sheet) {
      error = "the sheet's font " + options.font.string() + " does not load";
      return false;
    }
    if (!write(options.sheet, *sheet)) return false;
  }
  result.sprites = static_cast<int>(sprites.size());
  result.atlasWidth = layout->width;
  result.atlasHeight = layout->height;
  return true;
}

}  // namespace atlaspack
