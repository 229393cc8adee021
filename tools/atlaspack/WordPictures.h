// The pictures that hold words, made once per language of the text table: the language's words
// set into the picture's SVG source in the language's font, at a size that fits, and named by the
// language's text of the picture's image key, so that the panels' localisation finds each one by
// key and language. Only the fonts the game ships are used (DejaVu Sans for Latin and Cyrillic,
// the CJK subset for Chinese, Japanese and Korean), so a picture never shows a glyph the game's
// own texts could not.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/atlaspack/ArtList.h"
#include "tools/atlaspack/Picture.h"

namespace atlaspack {

struct LanguageTexts {
  std::string code;  // the language's tag, e.g. "ja"
  bool cjk = false;  // drawn with the CJK font
  std::map<std::string, std::string> texts;
};

// The languages of the text table's CSV source (data-src/tables/Language.csv), in its column
// order; none, with `error`, when it does not read or a column names no language of the game.
std::optional<std::vector<LanguageTexts>> ReadLanguageTexts(std::string_view csv, std::string& error);

struct MadePicture {
  std::string assetPath;  // e.g. UI/Settlement/Images/win_title_ja
  Picture picture;
};

// Every word picture in every language, in list order and then the table's column order. None,
// with `error` naming the entry and the language, when a text is missing, a picture's name is not
// a plain file name or is given twice, or a rendering fails. `fonts` is the folder of the shipped
// fonts; `workDir` must exist.
std::optional<std::vector<MadePicture>> MakeWordPictures(const std::vector<WordPicture>& entries,
                                                         const std::filesystem::path& source,
                                                         const std::vector<LanguageTexts>& languages,
                                                         const std::filesystem::path& fonts,
                                                         const std::filesystem::path& workDir, std::string& error);

}  // namespace atlaspack
