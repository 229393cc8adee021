// Language choice, text tables and their use on UI elements.
#include "framework/lang/LanguageManager.h"

#include <cctype>
#include <optional>

#include "framework/lang/SystemLanguageNames.h"
#include "platform/core/Log.h"

namespace qlFW {

using platform::SystemLanguage;

void LanguageManager::Init(const std::string& chineseFontPath, const std::string& otherFontPath) {
  IsChinese = false;
  switch (platform::Device::Language()) {
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Chinese:
      IsChinese = true;
      Language = SystemLanguage::ChineseSimplified;
      break;
    case SystemLanguage::Japanese:
      Language = SystemLanguage::Japanese;
      break;
    default:
      Language = SystemLanguage::English;
      break;
  }
  // Fonts arrive with the resource manager; the start-up passes no paths.
  if (chineseFontPath.empty() || otherFontPath.empty()) return;
}

namespace {
bool IsIdName(const std::string& name) {
  if (name.size() != 2) return false;
  return std::tolower(static_cast<unsigned char>(name[0])) == 'i' && std::tolower(static_cast<unsigned char>(name[1])) == 'd';
}
}  // namespace

void LanguageManager::SetConfigColumns(const std::vector<std::string>& fieldNames, size_t rowCount,
                                       const std::function<std::string(size_t, size_t)>& cell) {
  if (rowCount == 0) return;
  std::optional<size_t> idField;
  for (size_t f = 0; f < fieldNames.size() && !idField; ++f)
    if (IsIdName(fieldNames[f])) idField = f;
  if (!idField) {
    platform::Log::Error("Not Define Id");
    return;
  }
  for (size_t f = 0; f < fieldNames.size(); ++f) {
    if (f == *idField) continue;
    auto language = ParseSystemLanguage(fieldNames[f]);
    std::string error;
    TextTable table;
    if (!language) {
      error = "\"" + fieldNames[f] + "\" names no system language";
    } else {
      for (size_t row = 0; row < rowCount && error.empty(); ++row) {
        std::string id = cell(row, *idField);
        if (!table.emplace(id, cell(row, f)).second) error = "the id \"" + id + "\" is given twice";
      }
    }
    if (!error.empty()) {
      platform::Log::Error("Unknown Language @ " + fieldNames[f] + " " + error);
      continue;
    }
    dictAllLangauge[*language] = std::move(table);
  }
  if (dictAllLangauge.empty()) platform::Log::Error("No Language Config");
  SystemLanguage used = Language;
  if (!dictAllLangauge.contains(used)) {
    platform::Log::Error("Language Config Error: " + SystemLanguageName(Language));
    used = SystemLanguage::ChineseSimplified;
  }
  // With not even the fallback supplied, the keys themselves stay the texts.
  auto it = dictAllLangauge.find(used);
  dictCurrLangauge = it == dictAllLangauge.end() ? TextTable{} : it->second;
}

std::string LanguageManager::GetText(const std::string& key) const {
  auto it = dictCurrLangauge.find(key);
  return it == dictCurrLangauge.end() ? key : it->second;
}

}  // namespace qlFW
