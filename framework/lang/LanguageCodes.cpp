// The game's languages and their tags.
#include "framework/lang/LanguageCodes.h"

#include <array>
#include <cctype>

namespace qlFW {
namespace {

using platform::SystemLanguage;

constexpr std::array<GameLanguage, 11> kLanguages = {{{"en", SystemLanguage::English},
                                                      {"zh-Hans", SystemLanguage::ChineseSimplified},
                                                      {"ja", SystemLanguage::Japanese},
                                                      {"ko", SystemLanguage::Korean},
                                                      {"es", SystemLanguage::Spanish},
                                                      {"pt-BR", SystemLanguage::Portuguese},
                                                      {"fr", SystemLanguage::French},
                                                      {"de", SystemLanguage::German},
                                                      {"ru", SystemLanguage::Russian},
                                                      {"tr", SystemLanguage::Turkish},
                                                      {"id", SystemLanguage::Indonesian}}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::span<const GameLanguage> GameLanguages() { return kLanguages; }

std::optional<SystemLanguage> LanguageOfCode(std::string_view code) {
  for (const GameLanguage& entry : kLanguages)
    if (EqualsIgnoringCase(entry.code, code)) return entry.language;
  return std::nullopt;
}

std::string_view CodeOfLanguage(SystemLanguage language) {
  for (const GameLanguage& entry : kLanguages)
    if (entry.language == language) return entry.code;
  return {};
}

std::string LanguageCodeList() {
  std::string list;
  for (const GameLanguage& entry : kLanguages) list += (list.empty() ? "" : ", ") + std::string(entry.code);
  return list;
}

}  // namespace qlFW
