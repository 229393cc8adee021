// The desktop's system language from the locale variables, in gettext's order.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/device/LocaleLanguage.h"

using platform::LanguageFromEnvironment;
using platform::SystemLanguage;

namespace {

struct Case {
  // A name missing from the map is an unset variable, while a name with an empty text is one that
  // is set but empty. The table has cases for both.
  std::map<std::string, std::string> environment;
  SystemLanguage language;
};

TEST(LocaleLanguage, TheFirstLocaleVariableSetNamesTheLanguage) {
  // The later rows fix the precedence: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. LANGUAGE is a
  // list whose first entry counts, so "ko:en" gives Korean, while ":fr" starts with an empty entry
  // and falls through to LANG's German. An LC_ALL of "C" still outranks LANG and means English.
  const Case cases[] = {
      {{}, SystemLanguage::English},
      {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
      {{{"LANG", "pt_BR.UTF-8"}}, SystemLanguage::Portuguese},
      {{{"LANG", "zh_CN.UTF-8"}}, SystemLanguage::ChineseSimplified},
      {{{"LANG", "zh_TW.UTF-8"}}, SystemLanguage::ChineseTraditional},
      {{{"LANG", "zh_Hant_HK"}}, SystemLanguage::ChineseTraditional},
      {{{"LANG", "ko_KR"}}, SystemLanguage::Korean},
      {{{"LANG", "tr_TR.UTF-8@euro"}}, SystemLanguage::Turkish},
      {{{"LANG", "id_ID"}}, SystemLanguage::Indonesian},
      {{{"LANG", "it_IT.UTF-8"}}, SystemLanguage::Italian},
      {{{"LANG", "tlh_XX"}}, SystemLanguage::Unknown},
      {{{"LANG", "C.UTF-8"}}, SystemLanguage::English},
      {{{"LANG", "POSIX"}}, SystemLanguage::English},
      {{{"LANG", ""}}, SystemLanguage::English},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, SystemLanguage::Japanese},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LANGUAGE", "ko:en"}}, SystemLanguage::Korean},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, SystemLanguage::English},
      {{{"LANGUAGE", ""}, {"LANG", "es_MX.UTF-8"}}, SystemLanguage::Spanish},
      {{{"LANGUAGE", ":fr"}, {"LANG", "de_DE"}}, SystemLanguage::German},
  };
  for (const Case& c : cases) {
    // Plays the part of getenv: null for an unset variable, otherwise the text. The returned
    // pointer leads into the case's own map, so it stays valid throughout the call.
    auto variable = [&](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    // Collects the variables as name=value so that a failure says which row it came from.
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(LanguageFromEnvironment(variable), c.language) << shown;
  }
}

}  // namespace
