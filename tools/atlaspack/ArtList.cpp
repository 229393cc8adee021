// Reading the art list.
#include "tools/atlaspack/ArtList.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace atlaspack {
namespace {

// Splits at whitespace. Only a '#' that opens the first word makes a comment, so a colour such as
// fill=#FF0000 survives later in the line. Blank and comment lines both come back empty, which the
// parser skips.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  if (!words.empty() && words[0].front() == '#') words.clear();
  return words;
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsName(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsNameCharacter); }

// A whole number from 0 to 4096 filling the word.
bool ReadNumber(std::string_view word, int& out) {
  // from_chars takes no leading blank or plus sign and reports overflow through `ec`. The test on
  // `end` refuses trailing text such as "12px"; "-1" parses and falls to the range check. `out`
  // may already be changed when the answer is false.
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size() && out >= 0 && out <= 4096;
}

// "a<sep>b<sep>c..." into exactly `count` numbers.
bool ReadNumbers(const std::string& word, char separator, size_t count, std::vector<int>& out) {
  out.clear();
  size_t start = 0;
  // Each round reads the piece up to the next separator: "120x80" gives 120, then 80. In "120x"
  // the last piece is empty, which ReadNumber refuses, so a stray separator fails the whole word.
  while (true) {
    const size_t end = word.find(separator, start);
    int n = 0;
    if (!ReadNumber(std::string_view(word).substr(start, end == std::string::npos ? end : end - start), n))
      return false;
    out.push_back(n);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The count is checked only here, so after a false answer `out` may hold some numbers and must
  // not be used.
  return out.size() == count;
}

// Relative paths that stay inside their folder: the list may only point at its own sources.
bool IsSafePath(const std::string& s) {
  // ".." is refused anywhere in the text, even inside a file name such as "a..b.svg".
  return !s.empty() && s.front() != '/' && s.find("..") == std::string::npos && s.find('\\') == std::string::npos;
}

// A text key as the text table writes them: "win.title".
bool IsKey(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return IsNameCharacter(c) || c == '.'; });
}

// "words FOLDER IMAGE_KEY SOURCE.svg HOLE=KEY ... fontsize=N fit=N"; empty with the fault otherwise.
std::string ReadWordPicture(const std::vector<std::string>& words, WordPicture& picture) {
  // Five words are the entry's kind, its three fixed fields and at least one key=value.
  if (words.size() < 5 || !IsSafePath(words[1]) || !IsKey(words[2]) || !IsSafePath(words[3]))
    return "expected: words FOLDER IMAGE_KEY SOURCE.svg HOLE=TEXT_KEY ... fontsize=N fit=N";
  picture.folder = words[1];
  picture.imageKey = words[2];
  picture.svg = words[3];
  for (size_t i = 4; i < words.size(); ++i) {
    const auto eq = words[i].find('=');
    if (eq == std::string::npos || eq == 0) return "'" + words[i] + "' is not key=value";
    const std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
    // These two keys are tested before the hole names, so no hole can take a text key under either
    // name. Zero is refused because it stands for "not given" in the check after the loop.
    if (key == "fontsize" || key == "fit") {
      int& number = key == "fontsize" ? picture.fontSize : picture.fit;
      if (!ReadNumber(value, number) || number == 0) return key + " '" + value + "' must be a whole number of pixels";
    } else if (key == "font") {
      return "the hole {{font}} is the language's own";
    } else if (!IsName(key) || !IsKey(value)) {
      return "'" + words[i] + "' must be HOLE=TEXT_KEY";
    } else {
      picture.words[key] = value;
    }
  }
  if (picture.words.empty() || picture.fontSize == 0 || picture.fit == 0)
    return "a words entry needs at least one HOLE=TEXT_KEY, fontsize=N and fit=N";
  return {};
}

}  // namespace

std::optional<ArtList> ParseArtList(std::string_view text, const std::string& file, std::string& error) {
  ArtList list;
  std::set<std::string> names;
  std::istringstream in{std::string(text)};
  int number = 0;
  // `number` is captured by reference, so a message carries the line being read at the time of the
  // call. The nullopt it answers lets each caller set the error and leave in one statement.
  auto fail = [&](const std::string& what) {
    error = file + ":" + std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so the number matches the line in an
    // editor.
    ++number;
    const auto words = Words(line);
    if (words.empty()) continue;
    const std::string& kind = words[0];
    if (kind == "atlas") {
      if (words.size() != 2 || !IsSafePath(words[1])) return fail("expected: atlas ASSET_PATH");
      if (!list.atlas.empty()) return fail("a second atlas; the list makes one");
      list.atlas = words[1];
    } else if (kind == "sprite") {
      if (words.size() < 3) return fail("expected: sprite NAME SOURCE.svg [key=value ...]");
      SpriteSource s;
      s.name = words[1];
      s.svg = words[2];
      s.line = number;
      if (!IsName(s.name)) return fail("sprite name '" + s.name + "' may hold only letters, digits and '_'");
      // The set also serves the icons entries below, which look their sprites up in it.
      if (!names.insert(s.name).second) return fail("sprite '" + s.name + "' is listed twice");
      if (!IsSafePath(s.svg)) return fail("source '" + s.svg + "' must be a path inside the list's folder");
      for (size_t i = 3; i < words.size(); ++i) {
        // The split is at the first '=', so a value may hold more of them. "=7" is refused for its
        // empty key, while "text=" passes here and gives an empty parameter.
        const auto eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) return fail("'" + words[i] + "' is not key=value");
        const std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
        std::vector<int> numbers;
        if (key == "size") {
          if (!ReadNumbers(value, 'x', 2, numbers) || numbers[0] == 0 || numbers[1] == 0) {
            return fail("size '" + value + "' must be WIDTHxHEIGHT in whole pixels");
          }
          s.width = numbers[0];
          s.height = numbers[1];
        } else if (key == "border") {
          if (!ReadNumbers(value, ',', 4, numbers)) {
            return fail("border '" + value + "' must be LEFT,BOTTOM,RIGHT,TOP in whole pixels");
          }
          s.border = std::array<int, 4>{numbers[0], numbers[1], numbers[2], numbers[3]};
        } else {
          s.params[key] = value;
        }
      }
      // Checked after all the words are read, so size and border may come in either order. With
      // size=120x120 and border=56,56,56,56 each direction needs 56 + 56 = 112 of 120 and fits; 60
      // and 61 would need 121 and fail. Without a size the width stays 0 and the border goes
      // unchecked.
      if (s.border && s.width > 0 &&
          ((*s.border)[0] + (*s.border)[2] > s.width || (*s.border)[1] + (*s.border)[3] > s.height)) {
        return fail("sprite '" + s.name + "': its border does not fit its size " + std::to_string(s.width) + "x" +
                    std::to_string(s.height));
      }
      list.sprites.push_back(std::move(s));
    } else if (kind == "icons") {
      if (words.size() < 3 || !IsSafePath(words[1])) return fail("expected: icons FOLDER SPRITE ...");
      IconSet set{words[1], {words.begin() + 2, words.end()}};
      for (const auto& sprite : set.sprites) {
        // Only sprites read so far are in `names`, so an icons line must come after the sprites it
        // lists.
        if (!names.count(sprite)) return fail("icon '" + sprite + "' names no sprite listed above");
      }
      list.icons.push_back(std::move(set));
    } else if (kind == "appicon") {
      // Four words guarantee at least one size after the two paths.
      if (words.size() < 4 || !IsSafePath(words[1]) || !IsSafePath(words[2])) {
        return fail("expected: appicon ASSET_PATH SOURCE.svg SIZE ...");
      }
      AppIcon icon{words[1], words[2], {}};
      for (size_t i = 3; i < words.size(); ++i) {
        int size = 0;
        const auto [end, ec] = std::from_chars(words[i].data(), words[i].data() + words[i].size(), size);
        if (ec != std::errc() || end != words[i].data() + words[i].size() || size < 16 || size > 1024) {
          return fail("icon size '" + words[i] + "' must be a whole number from 16 to 1024");
        }
        icon.sizes.push_back(size);
      }
      list.appIcons.push_back(std::move(icon));
    } else if (kind == "words") {
      WordPicture picture;
      picture.line = number;
      // An empty string means success here; a fault gets its file and line from `fail`. The
      // picture is added to the list only once the whole entry has passed.
      if (const std::string fault = ReadWordPicture(words, picture); !fault.empty()) return fail(fault);
      list.wordPictures.push_back(std::move(picture));
    } else {
      return fail("unknown entry '" + kind + "' (atlas, sprite, icons, appicon, words)");
    }
  }
  if (list.atlas.empty()) {
    // No single line is to blame for a missing atlas, so the message reads "FILE:0: no atlas
    // entry" instead of naming the last line. An empty list ends here too.
    number = 0;
    return fail("no atlas entry");
  }
  return list;
}

}  // namespace atlaspack
