// The languages the game is written in, by their BCP 47 tags (en, zh-Hans, ja, ko, es, pt-BR, fr,
// de, ru, tr, id): what a player names on the command line or in the "language" setting.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace qlFW {

struct GameLanguage {
  std::string_view code;
  platform::SystemLanguage language;
};

// In the order the text table's columns have them, English first.
std::span<const GameLanguage> GameLanguages();
// The language of a tag, compared without regard to case as BCP 47 asks; none for other tags.
std::optional<platform::SystemLanguage> LanguageOfCode(std::string_view code);
// The tag of a language the game is written in; empty for any other.
std::string_view CodeOfLanguage(platform::SystemLanguage language);
// "en, zh-Hans, ja, ...", for the message that refuses an unknown tag.
std::string LanguageCodeList();

}  // namespace qlFW
