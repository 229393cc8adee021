// The browser's system language: the first of the languages the player set it to prefer
// (navigator.languages), else its interface language (navigator.language), read as a locale.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/device/LocaleLanguage.h"
#include "platform/device/SystemLanguage.h"

namespace platform {
namespace {

EM_JS(char*, BrowserLanguageTag, (), {
  var tag = (navigator.languages && navigator.languages.length ? navigator.languages[0] : navigator.language) || "";
  var size = lengthBytesUTF8(tag) + 1, text = _malloc(size);
  stringToUTF8(tag, text, size);
  return text;
});

}  // namespace

SystemLanguage ReadSystemLanguage() {
  char* tag = BrowserLanguageTag();
  const std::string text(tag);
  std::free(tag);
  return text.empty() ? SystemLanguage::English : LanguageOfLocale(text);
}

}  // namespace platform
