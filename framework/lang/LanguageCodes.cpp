// The game's languages and their tags.
#include "framework/lang/LanguageCodes.h"

#include <array>

#include "platform/device/LocaleLanguage.h"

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

}  // namespace

std::span<const GameLanguage> GameLanguages() { return kLanguages; }

std::optional<SystemLanguage> GameLanguageOf(SystemLanguage language) {
  // Chinese of every kind reads the simplified texts.
  if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseTraditional)
    return SystemLanguage::ChineseSimplified;
  if (CodeOfLanguage(language).empty()) return std::nullopt;
  return language;
}

std::optional<SystemLanguage> LanguageOfTag(std::string_view tag) {
  if (tag.empty()) return std::nullopt;
  return GameLanguageOf(platform::LanguageOfLocale(tag));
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
