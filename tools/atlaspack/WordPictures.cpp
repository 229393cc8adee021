// Setting each language's words into the pictures that hold words.
#include "tools/atlaspack/WordPictures.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "framework/lang/LanguageCodes.h"
#include "framework/lang/LanguageManager.h"
#include "framework/lang/SystemLanguageNames.h"
#include "game/config/tables/CsvDocument.h"
#include "tools/atlaspack/Rasteriser.h"

namespace fs = std::filesystem;

namespace atlaspack {
namespace {

// The families of the shipped fonts, as fontconfig names them.
constexpr const char* kLatinFamily = "DejaVu Sans";
constexpr const char* kCjkFamily = "Noto Sans CJK SC";
// The column names, the column types and the key flags come before the first text.
constexpr size_t kHeaderRows = 3;

std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One pass over the input, so the '&' of an entity just written is not escaped again. Apostrophes
// stay, which suits element text and double-quoted attributes.
std::string EscapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// all_of is true for an empty string, hence the first test. With no '/' or '.' allowed, the name
// stays a single file in the entry's folder.
bool IsFileName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// The renderer sees the shipped fonts and nothing else. Both are regular faces: a bold weight
// asked for is drawn emboldened.
fs::path WriteFontConfig(const fs::path& fonts, const fs::path& workDir) {
  const fs::path file = workDir / "fonts.conf";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(file, std::ios::binary)
      << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
      << "  <dir>" << EscapeXml(fs::absolute(fonts).string()) << "</dir>\n"
      << "  <cachedir>" << EscapeXml((workDir / "fontcache").string()) << "</cachedir>\n"
      << "  <match target=\"font\">\n"
      << "    <test name=\"weight\" compare=\"less_eq\"><const>medium</const></test>\n"
      << "    <test target=\"pattern\" name=\"weight\" compare=\"more_eq\"><const>bold</const></test>\n"
      << "    <edit name=\"embolden\" mode=\"assign\"><bool>true</bool></edit>\n"
      << "    <edit name=\"weight\" mode=\"assign\"><const>bold</const></edit>\n"
      << "  </match>\n</fontconfig>\n";
  return file;
}

// One picture of one language before its font size is known.
struct Pending {
  // Points into the caller's list, as language does, so both lists must stay in place while the
  // Pending is in use.
  const WordPicture* entry;
  const LanguageTexts* language;
  std::string name;
  std::map<std::string, std::string> words;  // hole -> the language's text
};

std::string Label(const Pending& p) {
  return "art.txt:" + std::to_string(p.entry->line) + ": words " + p.entry->imageKey + " in " + p.language->code;
}

// A line of the text alone, bold at the entry's font size, to measure its ink.
std::string MeasureSvg(const std::string& text, const std::string& family, int fontSize) {
  // The width allows one font size per byte plus two more, so UTF-8 text with several bytes per
  // character gets spare room. At size 40 the text Play gets 240 x 80, starting at x 20 on
  // baseline 60.
  const int width = fontSize * (static_cast<int>(text.size()) + 2), height = fontSize * 2;
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\"><text x=\"" + std::to_string(fontSize / 2) + "\" y=\"" +
         std::to_string(fontSize * 3 / 2) + "\" font-family=\"" + family + "\" font-weight=\"bold\" font-size=\"" +
         std::to_string(fontSize) + "\">" + EscapeXml(text) + "</text></svg>";
}

int InkWidth(const Picture& picture) {
  // These starting values mean no ink: a picture with no visible pixel keeps right below left and
  // gives 0. Ink from column 20 to 119 gives 100.
  int left = picture.width, right = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.At(x, y)[3] > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return right < left ? 0 : right - left + 1;
}

// Flattens entries and languages into one list, the languages inside each entry, and checks names
// and texts before anything is rendered. The first problem ends it with no list.
std::optional<std::vector<Pending>> Gather(const std::vector<WordPicture>& entries,
                                           const std::vector<LanguageTexts>& languages, std::string& error) {
  std::vector<Pending> pending;
  std::set<std::string> paths;
  for (const WordPicture& entry : entries) {
    for (const LanguageTexts& language : languages) {
      Pending p{&entry, &language, {}, {}};
      auto text = [&](const std::string& key) -> const std::string* {
        auto it = language.texts.find(key);
        // A blank cell counts as a missing text.
        if (it != language.texts.end() && !it->second.empty()) return &it->second;
        error = Label(p) + ": the text table has no text for '" + key + "'";
        return nullptr;
      };
      const std::string* name = text(entry.imageKey);
      if (!name) return std::nullopt;
      p.name = *name;
      if (!IsFileName(p.name)) {
        error = Label(p) + ": the picture's name '" + p.name + "' may hold only letters, digits, '_' and '-'";
        return std::nullopt;
      }
      // One set serves all entries and languages, so two languages giving the same name for an
      // entry collide here instead of one picture replacing the other.
      if (!paths.insert(entry.folder + "/" + p.name).second) {
        error = Label(p) + ": the picture " + entry.folder + "/" + p.name + " is named twice";
        return std::nullopt;
      }
      for (const auto& [hole, key] : entry.words) {
        const std::string* words = text(key);
        if (!words) return std::nullopt;
        p.words[hole] = *words;
      }
      pending.push_back(std::move(p));
    }
  }
  return pending;
}

}  // namespace

std::optional<std::vector<LanguageTexts>> ReadLanguageTexts(std::string_view csv, std::string& error) {
  const CsvParseResult parsed = CsvDocument::Parse(csv);
  if (!parsed.error.empty() || parsed.records.size() < kHeaderRows) {
    error = "the text table does not read: " + (parsed.error.empty() ? "it has no header" : parsed.error);
    return std::nullopt;
  }
  const std::vector<std::string>& names = parsed.records[0].cells;
  std::vector<LanguageTexts> languages;
  std::vector<size_t> columns;
  // Column 0 holds the text keys, so the languages start at 1.
  for (size_t c = 1; c < names.size(); ++c) {
    const auto language = qlFW::ParseSystemLanguage(names[c]);
    const std::string_view code = language ? qlFW::CodeOfLanguage(*language) : std::string_view();
    if (code.empty()) {
      error = "the text table's column '" + names[c] + "' names no language of the game";
      return std::nullopt;
    }
    languages.push_back({std::string(code), qlFW::LanguageManager::UsesCjkFont(*language), {}});
    columns.push_back(c);
  }
  // A key given in two rows keeps the later row's cell.
  for (size_t r = kHeaderRows; r < parsed.records.size(); ++r) {
    const std::vector<std::string>& cells = parsed.records[r].cells;
    // A row may be shorter than the header; its missing cells leave the key absent for those
    // languages, which Gather reports if a picture needs it. Columns start at 1, so a row that
    // passes this test also has cells[0].
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i] < cells.size()) languages[i].texts[cells[0]] = cells[columns[i]];
  }
  return languages;
}

// Renders twice: first each text alone to learn its ink width, then the filled pictures at the
// font size that came out of it. Jobs and their results are matched by position.
std::optional<std::vector<MadePicture>> MakeWordPictures(const std::vector<WordPicture>& entries,
                                                         const fs::path& source,
                                                         const std::vector<LanguageTexts>& languages,
                                                         const fs::path& fonts, const fs::path& workDir,
                                                         std::string& error) {
  auto pending = Gather(entries, languages, error);
  if (!pending) return std::nullopt;
  const fs::path fontConfig = WriteFontConfig(fonts, workDir);
  auto family = [](const Pending& p) { return p.language->cjk ? kCjkFamily : kLatinFamily; };

  // Each text measured at the entry's size; the widest sets the picture's size.
  std::vector<RasterJob> measures;
  for (const Pending& p : *pending)
    for (const auto& [hole, words] : p.words)
      measures.push_back({Label(p) + " (measuring " + hole + ")", MeasureSvg(words, family(p), p.entry->fontSize), 0});
  auto measured = Rasterise(measures, workDir, error, fontConfig);
  if (!measured) return std::nullopt;

  std::vector<RasterJob> jobs;
  // Runs through the measurements in the order they were queued: pending by pending, and within
  // each by hole name, as std::map sorts. Both loops must keep the same order.
  size_t next = 0;
  for (const Pending& p : *pending) {
    int widest = 0;
    for (size_t i = 0; i < p.words.size(); ++i) widest = std::max(widest, InkWidth((*measured)[next++]));
    // Shrinks in proportion and rounds down, but not below 1: size 40, fit 200 and a widest text
    // of 250 give 40 * 200 / 250 = 32. Text that already fits keeps its size.
    const int fontSize =
        widest <= p.entry->fit ? p.entry->fontSize : std::max(1, p.entry->fontSize * p.entry->fit / widest);
    const auto svg = ReadText(source / p.entry->svg);
    if (!svg) {
      error = Label(p) + ": cannot read " + p.entry->svg;
      return std::nullopt;
    }
    std::map<std::string, std::string> params{{"font", family(p)}, {"fontsize", std::to_string(fontSize)}};
    // The words go into XML, so they are escaped here; p.words keeps the plain text, which
    // MeasureSvg escapes for itself.
    for (const auto& [hole, words] : p.words) params[hole] = EscapeXml(words);
    auto filled = FillTemplate(*svg, params, error);
    if (!filled) {
      // The reason from FillTemplate is already in error; the label goes in front of it.
      error = Label(p) + ": " + error;
      return std::nullopt;
    }
    jobs.push_back({Label(p), std::move(*filled), 0});
  }
  auto pictures = Rasterise(jobs, workDir, error, fontConfig);
  if (!pictures) return std::nullopt;
  std::vector<MadePicture> made;
  // One job was queued per pending picture, so index i names the same one in both lists.
  for (size_t i = 0; i < pending->size(); ++i) {
    const Pending& p = (*pending)[i];
    made.push_back({p.entry->folder + "/" + p.name, std::move((*pictures)[i])});
  }
  return made;
}

}  // namespace atlaspack
