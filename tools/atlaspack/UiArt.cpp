// Running the generator.
#include "tools/atlaspack/UiArt.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include <unistd.h>

#include "tools/atlaspack/ArtList.h"
#include "tools/atlaspack/AtlasPicture.h"
#include "tools/atlaspack/BlockPicture.h"
#include "tools/atlaspack/ContactSheet.h"
#include "tools/atlaspack/Packer.h"
#include "tools/atlaspack/Rasteriser.h"
#include "tools/atlaspack/WordPictures.h"

namespace fs = std::filesystem;

namespace atlaspack {
namespace {

// Turns the art list and its SVG sources into files: BuildUiArt parses the list, MakeJobs makes
// the raster jobs, and the rendered pictures pass to Outputs, which writes the atlas, icons, word
// pictures and sheet. Pictures are matched to list entries by position, so the order of the jobs,
// sprites first and then application icons, must hold through to the writing. A step that fails
// ends the run with an error text, and the steps after it do not run. The intermediate folder
// exists until BuildUiArt returns.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of its own for the intermediate files, removed when the run ends however it ends.
class WorkDir {
 public:
  // The process id in the name keeps runs that go on at the same time out of each other's folder.
  WorkDir() : path_(fs::temp_directory_path() / ("atlaspack-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~WorkDir() {
    // The error_code overload does not throw for file system errors; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Appends one job per sprite in list order, then one per size of each application icon. With 3
// sprites and one icon of sizes 48 and 96 the jobs are 0 to 2 and 3 to 4, and Outputs finds the
// pictures by those same positions.
bool MakeJobs(const ArtList& list, const fs::path& source, std::vector<RasterJob>& jobs, std::string& error) {
  // Each SVG text is read once however many entries use it. load hands out pointers into this map,
  // which later insertions leave valid because a std::map does not move its elements.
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
    // The cached text stays as it is and the filled copy goes into the job, so sprites with
    // different params can share one SVG.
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

// The pictures that hold words, in every language of the text table.
std::optional<std::vector<MadePicture>> MakeWordPictures(const ArtList& list, const UiArtOptions& options,
                                                         const fs::path& workDir, std::string& error) {
  // A list without word pictures is complete without a text table, so an empty result, not an
  // error, comes back.
  if (list.wordPictures.empty()) return std::vector<MadePicture>{};
  const auto csv = options.texts.empty() ? std::nullopt : ReadText(options.texts);
  if (!csv) {
    error =
        "art.txt: the pictures that hold words need the text table, and '" + options.texts.string() + "' does not read";
    return std::nullopt;
  }
  auto languages = ReadLanguageTexts(*csv, error);
  if (!languages) return std::nullopt;
  return MakeWordPictures(list.wordPictures, options.source, *languages, options.fonts, workDir, error);
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Buffered text may meet its write error only at the flush, so the state is read after it.
  return static_cast<bool>(out.flush());
}

// One run's outputs from the rendered pictures: the sprites first, then the application icons.
class Outputs {
 public:
  // Options, list, result and error are held by reference and must outlive this object; the
  // pictures are taken over.
  Outputs(const UiArtOptions& options, const ArtList& list, std::vector<Picture> pictures,
          std::vector<MadePicture> wordPictures, UiArtResult& result, std::string& error)
      : options_(options),
        list_(list),
        pictures_(std::move(pictures)),
        wordPictures_(std::move(wordPictures)),
        result_(result),
        error_(error) {
    // The pointers lead into the member pictures_, not the moved-from argument, and hold only
    // while that vector keeps its size.
    for (size_t i = 0; i < list.sprites.size(); ++i) byName_[list.sprites[i].name] = &pictures_[i];
  }

  bool WriteAtlas() {
    const size_t count = list_.sprites.size();
    const std::vector<Picture> sprites(pictures_.begin(), pictures_.begin() + static_cast<long>(count));
    std::vector<Size> sizes;
    for (size_t i = 0; i < count; ++i) {
      if (!Fits(list_.sprites[i], sprites[i])) return false;
      sizes.push_back({sprites[i].width, sprites[i].height});
    }
    const auto layout = Pack(sizes, kAtlasPadding);
    if (!layout) return Fail("the sprites do not fit a 4096 x 4096 atlas");
    const std::string base = (options_.resources / list_.atlas).string();
    // Blocks, so the game uploads the atlas as it lies in the file: a quarter of the memory.
    const fs::path picture = base + ".ktx.gz";
    if (!WriteBlockPicture(picture, ComposeAtlas(sprites, *layout, kAtlasPadding))) {
      return Fail("cannot write " + picture.string());
    }
    // Recorded only after the write succeeds, so result_.written lists finished files even when a
    // later step fails.
    result_.written.push_back(picture);
    if (!WriteText(base + ".atlas.json", AtlasDescription(list_.sprites, sprites, *layout))) {
      return Fail("cannot write " + base + ".atlas.json");
    }
    result_.written.push_back(base + ".atlas.json");
    // WriteSheet puts these numbers in its title, so the atlas has to come before the sheet.
    result_.sprites = static_cast<int>(count);
    result_.atlasWidth = layout->width;
    result_.atlasHeight = layout->height;
    return true;
  }

  bool WriteIcons() {
    for (const auto& set : list_.icons) {
      for (const auto& name : set.sprites) {
        // at() throws for a name missing from the map, so each name in a set has to be a sprite of
        // the list.
        if (!Write(options_.resources / set.folder / (name + ".png"), *byName_.at(name))) return false;
      }
    }
    // Application icons start right after the sprites, and these loops run in the order of
    // MakeJobs, so next meets each picture with its own icon and size.
    size_t next = list_.sprites.size();
    for (const auto& icon : list_.appIcons) {
      for (int size : icon.sizes) {
        if (!Write(options_.resources / (icon.path + "_" + std::to_string(size) + ".png"), pictures_[next++])) {
          return false;
        }
      }
    }
    return true;
  }

  bool WriteWordPictures() {
    for (const MadePicture& made : wordPictures_) {
      // Blocks, as the atlas: only the player's language is loaded, a quarter of its RGBA size.
      const fs::path file = options_.resources / (made.assetPath + ".ktx.gz");
      if (!WriteBlockPicture(file, made.picture)) return Fail("cannot write " + file.string());
      result_.written.push_back(file);
    }
    result_.wordPictures = static_cast<int>(wordPictures_.size());
    return true;
  }

  bool WriteSheet() {
    if (options_.sheet.empty()) return true;
    auto font = ReadText(options_.font);
    if (!font) return Fail("cannot read the sheet's font " + options_.font.string());
    std::vector<SheetEntry> entries;
    std::map<std::string, bool> sliced;
    for (const auto& sprite : list_.sprites) sliced[sprite.name] = sprite.border.has_value();
    for (const auto& [name, picture] : byName_) entries.push_back({name, picture, sliced[name]});
    // Only the part after the last '/' is shown: UI/A/title_ja becomes title_ja. Without a '/',
    // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    for (const MadePicture& made : wordPictures_)
      entries.push_back({made.assetPath.substr(made.assetPath.rfind('/') + 1), &made.picture, false});
    std::string title = list_.atlas + ": " + std::to_string(result_.sprites) + " sprites in " +
                        std::to_string(result_.atlasWidth) + " x " + std::to_string(result_.atlasHeight);
    if (!wordPictures_.empty()) title += "; " + std::to_string(wordPictures_.size()) + " pictures by language";
    auto sheet = RenderContactSheet(title, entries, std::vector<uint8_t>(font->begin(), font->end()));
    if (!sheet) return Fail("the sheet's font " + options_.font.string() + " does not load");
    return Write(options_.sheet, *sheet);
  }

 private:
  // The picture has the size its line gives, and a border fits inside it.
  bool Fits(const SpriteSource& source, const Picture& picture) {
    const std::string label = "art.txt:" + std::to_string(source.line) + ": sprite '" + source.name + "': ";
    const std::string drawn = std::to_string(picture.width) + "x" + std::to_string(picture.height);
    // A width of 0 or less in the list leaves the drawn size unchecked.
    if (source.width > 0 && (picture.width != source.width || picture.height != source.height)) {
      return Fail(label + source.svg + " is drawn " + drawn + ", the list says size=" + std::to_string(source.width) +
                  "x" + std::to_string(source.height));
    }
    // Entries 0 and 2 count against the width, 1 and 3 against the height: a border of 12, 8, 12,
    // 8 needs at least 24 x 16 pixels.
    if (const auto& b = source.border;
        b && (b->at(0) + b->at(2) > picture.width || b->at(1) + b->at(3) > picture.height)) {
      return Fail(label + "its border does not fit the " + drawn + " picture");
    }
    return true;
  }
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }
  bool Write(const fs::path& path, const Picture& picture) {
    if (!WritePng(path, picture)) return Fail("cannot write " + path.string());
    result_.written.push_back(path);
    return true;
  }

  const UiArtOptions& options_;
  const ArtList& list_;
  std::vector<Picture> pictures_;
  std::vector<MadePicture> wordPictures_;
  std::map<std::string, const Picture*> byName_;  // sorted, as the sheet shows them
  UiArtResult& result_;
  std::string& error_;
};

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
  // Declared here, the folder lasts for the rendering of both the sprites and the word pictures
  // and goes on any return below.
  WorkDir work;
  auto pictures = Rasterise(jobs, work.Path(), error);
  if (!pictures) return false;
  auto wordPictures = MakeWordPictures(*list, options, work.Path(), error);
  if (!wordPictures) return false;
  Outputs outputs(options, *list, std::move(*pictures), std::move(*wordPictures), result, error);
  return outputs.WriteAtlas() && outputs.WriteIcons() && outputs.WriteWordPictures() && outputs.WriteSheet();
}

}  // namespace atlaspack
