// The languages the game is written in, by their BCP 47 tags (en, zh-Hans, ja, ko, es, pt-BR, fr,
// de, ru, tr, id), and the choice of one from what a player names on the command line or in the
// "language" setting, or what the system's locale says.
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
// The game's language for a system language: Chinese of every kind reads the simplified texts;
// none for a language the game is not written in.
std::optional<platform::SystemLanguage> GameLanguageOf(platform::SystemLanguage language);
// The game's language for a tag as a player or a system writes it: a BCP 47 tag or a locale name,
// without regard to case ("pt-BR", "en-US", "es_MX", "zh-Hans-SG", "fr_CA.UTF-8"). A tag counts by
// its language, so a region the game has no texts for plays in the language's own ("pt-PT" and
// "pt" in pt-BR). None for a tag of no language the game is written in. The one chooser of the
// environment's locale, --lang and the "language" setting.
std::optional<platform::SystemLanguage> LanguageOfTag(std::string_view tag);
// The tag of a language the game is written in; empty for any other.
std::string_view CodeOfLanguage(platform::SystemLanguage language);
// "en, zh-Hans, ja, ...", for the message that refuses an unknown tag.
std::string LanguageCodeList();

}  // namespace qlFW
