// Locale names to the platform's languages.
#include "platform/device/LocaleLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform {
namespace {

// ISO 639 codes of the languages the platform numbers (old codes too: iw, in, no).
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kCodes = {{
    {"af", SystemLanguage::Afrikaans},
    {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},
    {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::ChineseSimplified},
    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

// The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
// 127 become where char is signed.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// `rest` is the lowercased name from its first separator on, so region and script are both found
// by substring: "_tw.utf-8" through "tw", "-hant-hk" through "hant".
bool TraditionalChinese(const std::string& rest) {
  for (std::string_view mark : {"tw", "hk", "mo", "hant"})
    if (rest.find(mark) != std::string::npos) return true;
  return false;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::string name = Lower(locale);
  // These names must be caught before the table lookup, where "c" and "posix" match no code and
  // would come out as Unknown. "C.UTF-8" arrives here as "c.utf-8".
  if (name.empty() || name == "c" || name == "posix" || name.starts_with("c.")) return SystemLanguage::English;
  // "pt_BR.UTF-8" gives end 2 and language "pt". Without a separator end is npos, and substr then
  // takes the whole name.
  const size_t end = name.find_first_of("_-.@");
  const std::string language = name.substr(0, end);
  // The whole code has to match, not a prefix: "fil" does not pass as "fi" and ends as Unknown.
  for (const auto& [code, value] : kCodes) {
    if (code != language) continue;
    // The table has only the simplified form for "zh", so the rest of the name decides: "zh_TW"
    // turns traditional, while "zh_CN" and plain "zh" stay simplified. The npos test comes first
    // because substr(npos) would throw.
    if (value == SystemLanguage::ChineseSimplified && end != std::string::npos && TraditionalChinese(name.substr(end)))
      return SystemLanguage::ChineseTraditional;
    return value;
  }
  return SystemLanguage::Unknown;
}

// Returns at the first variable with a usable entry, even when that language is Unknown; later
// variables are not asked for a better answer.
SystemLanguage LanguageFromEnvironment(const EnvironmentReader& variable) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (!value || !*value) continue;
    std::string_view first(value);
    // "de:en" is cut to "de"; with no colon find gives npos and the value stays whole.
    first = first.substr(0, first.find(':'));
    // A value such as ":en" has an empty first entry; the search then moves to the next variable,
    // not to "en".
    if (!first.empty()) return LanguageOfLocale(first);
  }
  return SystemLanguage::English;
}

}  // namespace platform
