// Language choice, text tables and their use on UI elements.
#include "framework/lang/LanguageManager.h"

#include <cctype>
#include <optional>

#include "framework/lang/LanguageCodes.h"
#include "framework/lang/SystemLanguageNames.h"
#include "framework/res/ResManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qlFW {

using platform::SystemLanguage;

bool LanguageManager::UsesCjkFont(SystemLanguage language) {
  return language == SystemLanguage::ChineseSimplified || language == SystemLanguage::Japanese ||
         language == SystemLanguage::Korean;
}

void LanguageManager::Init(const std::string& chineseFontPath, const std::string& otherFontPath) {
  const SystemLanguage system = platform::Device::Language();
  IsChinese = system == SystemLanguage::Chinese || system == SystemLanguage::ChineseSimplified ||
              system == SystemLanguage::ChineseTraditional;
  // A language the game is not written in plays in English.
  Language = GameLanguageOf(system).value_or(SystemLanguage::English);
  platform::Log::Message("language " + std::string(CodeOfLanguage(Language)) + " (" + SystemLanguageName(Language) +
                         ")");
  fontPaths = {chineseFontPath, otherFontPath};
  LoadFont();
}

void LanguageManager::ChangeLanguage(SystemLanguage language) {
  Language = GameLanguageOf(language).value_or(SystemLanguage::English);
  platform::Log::Message("language changed to " + std::string(CodeOfLanguage(Language)));
  UseTable();
  LoadFont();
  languageChanged.Invoke();
}

void LanguageManager::LoadFont() {
  currFont = nullptr;
  waitingForFont.clear();
  fontLoading = false;
  if (fontPaths.first.empty() || fontPaths.second.empty()) return;
  const std::string path = UsesCjkFont(Language) ? fontPaths.first : fontPaths.second;
  platform::Ref<LanguageManager> self(this);
  fontLoading = true;
  fontWanted = path;
  Res::ResManager::Instance().LoadAsset<platform::Font>(
      path, Res::EResType::Font, [self, path](const std::string&, std::shared_ptr<platform::Font> font) {
        // A font asked for before the language changed again is not the one wanted now.
        if (LanguageManager* manager = self.Get(); manager && manager->fontWanted == path)
          manager->FontArrived(std::move(font));
      });
}

// Texts shown before the font arrived take it now, or they would stay in the default font.
void LanguageManager::FontArrived(std::shared_ptr<platform::Font> font) {
  fontLoading = false;
  currFont = std::move(font);
  std::vector<platform::Ref<platform::Text>> waiting = std::move(waitingForFont);
  waitingForFont.clear();
  if (!currFont) return;
  for (const auto& text : waiting)
    if (platform::Text* t = text.Get()) t->SetFont(currFont);
}

namespace {
bool IsIdName(const std::string& name) {
  if (name.size() != 2) return false;
  return std::tolower(static_cast<unsigned char>(name[0])) == 'i' &&
         std::tolower(static_cast<unsigned char>(name[1])) == 'd';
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
  UseTable();
}

void LanguageManager::UseTable() {
  SystemLanguage used = Language;
  if (!dictAllLangauge.contains(used)) {
    platform::Log::Error("Language Config Error: " + SystemLanguageName(Language));
    used = SystemLanguage::English;
  }
  // With not even English supplied, the keys themselves stay the texts.
  auto it = dictAllLangauge.find(used);
  dictCurrLangauge = it == dictAllLangauge.end() ? TextTable{} : it->second;
}

std::string LanguageManager::GetText(const std::string& key) const {
  auto it = dictCurrLangauge.find(key);
  return it == dictCurrLangauge.end() ? key : it->second;
}

void LanguageManager::ApplyFont(platform::Text& text, bool fontChange) {
  if (!fontChange) return;
  if (currFont)
    text.SetFont(currFont);
  else if (fontLoading)
    waitingForFont.emplace_back(&text);
}

void LanguageManager::SetText(platform::Text& text, const std::string& key, bool fontChange) {
  text.SetText(GetText(key));
  ApplyFont(text, fontChange);
}

void LanguageManager::SetTextForamt(platform::Text& text, const std::string& key, const std::string& value,
                                    bool fontChange) {
  std::string format = GetText(key);
  // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
  // expanded again and the loop ends. With "{0} of {0}" and "5" the result is "5 of 5".
  for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
    format.replace(at, 3, value);
  text.SetText(std::move(format));
  ApplyFont(text, fontChange);
}

// An image without a sprite would be drawn as a plain box: it is hidden until its picture arrives.
void LanguageManager::SetImage(const std::string& uiName, platform::Image& image, const std::string& key,
                               bool isNativeSize) {
  platform::Ref<platform::Image> target(&image);
  GetUIImage(uiName, key, [target, isNativeSize](const std::string&, std::shared_ptr<platform::Sprite> sprite) {
    platform::Image* i = target.Get();
    if (!i) return;
    i->SetEnabled(sprite != nullptr);
    i->SetSprite(std::move(sprite));
    if (isNativeSize) i->SetNativeSize();
  });
}

void LanguageManager::GetUIImage(const std::string& uiName, const std::string& key, SpriteLoaded OnLoadCompleted) {
  auto it = dictCurrLangauge.find(key);
  if (it == dictCurrLangauge.end()) {
    if (OnLoadCompleted) OnLoadCompleted(key, nullptr);
    return;
  }
  if (!panelPaths) {
    platform::Log::Error("LanguageManager: no panel catalogue set for localised images");
    if (OnLoadCompleted) OnLoadCompleted(key, nullptr);
    return;
  }
  std::string path = panelPaths(uiName);
  std::string folder = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/')) + "/Images/";
  // A language whose picture was not made shows the English one.
  std::string english;
  if (auto table = dictAllLangauge.find(SystemLanguage::English); table != dictAllLangauge.end())
    if (auto text = table->second.find(key); text != table->second.end() && text->second != it->second)
      english = folder + text->second;
  Res::ResManager::Instance().LoadAsset<platform::Sprite>(
      folder + it->second, Res::EResType::UIImage,
      [english, cb = std::move(OnLoadCompleted)](const std::string& name, std::shared_ptr<platform::Sprite> sprite) {
        if (!cb) return;
        if (!sprite && !english.empty()) {
          Res::ResManager::Instance().LoadAsset<platform::Sprite>(english, Res::EResType::UIImage, cb);
          return;
        }
        cb(name, std::move(sprite));
      });
}

}  // namespace qlFW
