// Name table of the system languages, in the platform's numbering.
#include "framework/lang/SystemLanguageNames.h"

#include <array>
#include <cctype>

namespace qlFW {

namespace {
// Converts between system language values and their names through one table, where a name's
// position is its enumerator's numeric value. Entry 10 is "English", so value 10 gives "English"
// and parsing "english" gives value 10. Inserting, removing or reordering an entry shifts both
// directions at once, so the table must stay in step with the platform's enum.
constexpr std::array<const char*, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Equal lengths are settled by now, so one index serves both views. The cast matters because
  // tolower is undefined for negative char values other than EOF.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

std::string SystemLanguageName(platform::SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  // A value past the table becomes its decimal number: 43 gives "43", which ParseSystemLanguage
  // does not accept back.
  return index < kNames.size() ? kNames[index] : std::to_string(index);
}

std::optional<platform::SystemLanguage> ParseSystemLanguage(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (EqualsIgnoringCase(name, kNames[i])) return static_cast<platform::SystemLanguage>(i);
  return std::nullopt;
}

}  // namespace qlFW
