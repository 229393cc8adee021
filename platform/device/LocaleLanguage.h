// The system language of a desktop, read from the environment as gettext's programs read it: the
// first of LANGUAGE (a list split by colons; its first entry counts), LC_ALL, LC_MESSAGES and LANG
// that is set and not empty. A locale names its language in its first letters ("de_DE.UTF-8",
// "pt_BR", "zh_TW"); the C and POSIX locales, and no locale at all, are English.
#pragma once
#include <functional>
#include <string_view>

#include "platform/device/Device.h"

namespace platform {

// A locale name's language: ChineseTraditional for zh_TW, zh_HK, zh_MO and Hant; Unknown for a
// language the platform does not number.
SystemLanguage LanguageOfLocale(std::string_view locale);

// `variable` answers an environment variable's value, or null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;
SystemLanguage LanguageFromEnvironment(const EnvironmentReader& variable);

}  // namespace platform
