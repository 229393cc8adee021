// The names of the platform's system languages, for reading language columns of text tables.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace qlFW {

std::string SystemLanguageName(platform::SystemLanguage language);
// The language with this name, compared without regard to case; none for other names.
std::optional<platform::SystemLanguage> ParseSystemLanguage(std::string_view name);

}  // namespace qlFW
