// The whole generator: the art list and its SVG sources in, the atlas, the single icons, the
// application icons, the pictures that hold words (one per language) and the contact sheet out.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace atlaspack {

struct UiArtOptions {
  std::filesystem::path source;     // data-src/ui, holding art.txt and the SVG files
  std::filesystem::path resources;  // data/Resources
  std::filesystem::path sheet;      // the contact sheet's file; empty: none
  std::filesystem::path font;       // the sheet's lettering
  std::filesystem::path texts;      // the text table's source, for the pictures that hold words
  std::filesystem::path fonts;      // the folder of the fonts the game ships, for those words
};

struct UiArtResult {
  int sprites = 0;
  int atlasWidth = 0, atlasHeight = 0;
  int wordPictures = 0;
  std::vector<std::filesystem::path> written;
};

// False, with `error` saying which entry or file failed, when anything cannot be made; files
// already written stay.
bool BuildUiArt(const UiArtOptions& options, UiArtResult& result, std::string& error);

// The padding around each sprite in the atlas, in pixels.
inline constexpr int kAtlasPadding = 2;

}  // namespace atlaspack
