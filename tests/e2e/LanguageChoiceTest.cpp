// The language a run plays in: --lang, else the "language" setting, else the locale of the
// environment, else English; a tag the game does not know is refused with the list of tags.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "tests/e2e/DoorraceProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// XDG_CONFIG_HOME is no locale variable, but the tests point it at the folder holding their
// settings file, so it is saved and restored with the others.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "XDG_CONFIG_HOME"};

// Sets the locale variables for the runs it starts, and puts the process's own back at the end.
class LocaleEnvironment {
 public:
  // getenv gives null for an unset variable, which then gets no entry; the destructor takes a
  // missing entry to mean unset.
  LocaleEnvironment() {
    for (const char* name : kLocaleVariables)
      if (const char* value = std::getenv(name)) saved[name] = value;
  }
  ~LocaleEnvironment() {
    for (const char* name : kLocaleVariables) {
      auto old = saved.find(name);
      if (old != saved.end())
        setenv(name, old->second.c_str(), 1);
      else
        unsetenv(name);
    }
  }

  // Exactly these of the variables are set.
  void Set(const std::map<std::string, std::string>& variables) {
    // Going through the whole list, not the map, clears what an earlier case set: after {LANG,
    // LANGUAGE}, a case with only LANG runs with LANGUAGE unset. A name outside the list is
    // ignored.
    for (const char* name : kLocaleVariables) {
      auto it = variables.find(name);
      if (it != variables.end())
        setenv(name, it->second.c_str(), 1);
      else
        unsetenv(name);
    }
  }

 private:
  std::map<std::string, std::string> saved;
};

// One run: what it is given in each of the three places, and the text its output must contain.
struct Case {
  std::map<std::string, std::string> environment;
  std::string setting;  // the user's "language" setting; empty: none
  std::string flag;     // --lang; empty: none
  std::string plays;    // the line the localisation logs
};

TEST(LanguageChoice, TheFlagBeatsTheSettingWhichBeatsTheLocale) {
  // Rows with several sources show the order: LANGUAGE pt_BR:pt wins over LANG de_DE, the setting
  // ja over that same LANG, and the flag tr over both. Others show near matches, such as zh_TW
  // playing zh-Hans and KO in capitals playing ko, while the unknown locale it_IT falls back to
  // English.
  const Case cases[] = {
      {{}, "", "", "language en (English)"},
      {{{"LANG", "de_DE.UTF-8"}}, "", "", "language de (German)"},
      {{{"LANG", "zh_TW.UTF-8"}}, "", "", "language zh-Hans (ChineseSimplified)"},
      {{{"LANG", "it_IT.UTF-8"}}, "", "", "language en (English)"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:pt"}}, "", "", "language pt-BR (Portuguese)"},
      {{{"LANG", "de_DE.UTF-8"}}, "ja", "", "language ja (Japanese)"},
      {{{"LANG", "de_DE.UTF-8"}}, "ja", "tr", "language tr (Turkish)"},
      {{}, "", "KO", "language ko (Korean)"},
      {{{"LANG", "en_US.UTF-8"}}, "", "", "language en (English)"},
      {{{"LANG", "fr_CA.UTF-8"}}, "", "", "language fr (French)"},
      {{{"LANGUAGE", "de_AT:de"}}, "", "", "language de (German)"},
      {{}, "zh-CN", "", "language zh-Hans (ChineseSimplified)"},
      {{}, "pt-PT", "", "language pt-BR (Portuguese)"},
      {{}, "", "es-MX", "language es (Spanish)"},
      {{}, "", "zh-Hans-SG", "language zh-Hans (ChineseSimplified)"},
  };
  LocaleEnvironment locale;
  for (const Case& c : cases) {
    // A new folder for each case, so a settings file written for one is not found by the next.
    testsupport::TempFolder config;
    std::map<std::string, std::string> environment = c.environment;
    // Added to every case, even those without a setting, so that the settings of whoever runs the
    // tests cannot decide the language.
    environment["XDG_CONFIG_HOME"] = config.Path();
    if (!c.setting.empty()) config.Write("doorrace/settings.json", "{\"language\": \"" + c.setting + "\"}");
    // Must come before the run: the child inherits the environment as it stands when it is
    // started.
    locale.Set(environment);
    testsupport::TempFolder save;
    std::vector<std::string> args = {"--headless", "--exit-when-ready", "--save-dir", save.Path()};
    if (!c.flag.empty()) args.insert(args.end(), {"--lang", c.flag});
    e2e::Finished f = e2e::RunDoorrace(args, 60);
    EXPECT_EQ(f.status, 0) << c.plays << ": " << f.err;
    // Both streams are searched together, so the test does not depend on which one carries the
    // line.
    EXPECT_NE((f.out + f.err).find(c.plays), std::string::npos) << c.plays << " was expected; said: " << f.out << f.err;
  }
}

TEST(LanguageChoice, AnUnknownTagIsRefusedWithTheListOfTags) {
  const char* kList = "the languages are: en, zh-Hans, ja, ko, es, pt-BR, fr, de, ru, tr, id";
  LocaleEnvironment locale;
  testsupport::TempFolder config, save;
  // The locale variables are all unset here, leaving the flag, and later the setting, as the only
  // source of a tag.
  locale.Set({{"XDG_CONFIG_HOME", config.Path()}});
  e2e::Finished flag =
      e2e::RunDoorrace({"--headless", "--exit-when-ready", "--save-dir", save.Path(), "--lang", "it-IT"}, 30);
  EXPECT_EQ(flag.status, 2);
  EXPECT_NE(flag.err.find("'it-IT' is no language of the game; " + std::string(kList)), std::string::npos) << flag.err;
  // Written only after the first run, so that one meets the bad flag alone; the second passes no
  // --lang, which would take precedence over the setting.
  config.Write("doorrace/settings.json", R"({"language": "klingon"})");
  e2e::Finished setting = e2e::RunDoorrace({"--headless", "--exit-when-ready", "--save-dir", save.Path()}, 30);
  EXPECT_EQ(setting.status, 2);
  // The message opens with the setting's name, which tells this refusal from that of a bad flag.
  EXPECT_NE(setting.err.find("the setting \"language\": 'klingon' is no language of the game; " + std::string(kList)),
            std::string::npos)
      << setting.err;
}

}  // namespace
