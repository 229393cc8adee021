// Localisation: picks the language from the device, keeps one text table per language (filled
// from rows with an id column and one column per language) and puts localised texts, fonts and
// images into UI elements by key. A key without a text shows the key itself; a language the
// table lacks plays in English. It knows nothing of the UI manager: whoever owns the panel
// catalogue hands it the way from a panel's name to its template (SetPanelPaths).
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/core/BehaviourSingleton.h"
#include "platform/core/Object.h"
#include "platform/delegate/MulticastAction.h"
#include "platform/device/Device.h"

namespace platform {
class Font;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace qlFW {

class LanguageManager : public BehaviourSingleton<LanguageManager> {
 public:
  using TextTable = std::map<std::string, std::string>;
  using SpriteLoaded = std::function<void(const std::string& name, std::shared_ptr<platform::Sprite> sprite)>;
  using PanelPathOf = std::function<std::string(const std::string& uiName)>;

  bool IsChinese = false;
  platform::SystemLanguage Language = platform::SystemLanguage::English;

  // Reads the system language; with both font paths given, loads the language's font: the
  // CJK one for Chinese, Japanese and Korean, the other one (Latin and Cyrillic) for the rest.
  void Init(const std::string& chineseFontPath, const std::string& otherFontPath);
  // Plays on in another language: its texts (English's when the table lacks it) and its font, and
  // every view and fixed text on screen shows them at once (OnLanguageChanged).
  void ChangeLanguage(platform::SystemLanguage language);
  platform::MulticastAction<>& OnLanguageChanged() { return languageChanged; }
  static bool UsesCjkFont(platform::SystemLanguage language);

  // Rows whose type lists its fields through a static Fields() (each with a name and a member):
  // the field named "id" (any case) keys the texts, every other field names a language.
  // Rows may be given by value or by shared pointer.
  template <class Row>
  void SetConfig(const std::vector<Row>& list);
  // The same over plain columns: names in field order and a reader of one cell as text.
  void SetConfigColumns(const std::vector<std::string>& fieldNames, size_t rowCount,
                        const std::function<std::string(size_t row, size_t field)>& cell);

  std::string GetText(const std::string& key) const;
  void SetText(platform::Text& text, const std::string& key, bool fontChange);
  // The localised text is a format whose {0} is replaced by value.
  void SetTextForamt(platform::Text& text, const std::string& key, const std::string& value, bool fontChange);
  // The image is hidden while it has no sprite (a key without a text, a picture that is missing).
  void SetImage(const std::string& uiName, platform::Image& image, const std::string& key, bool isNativeSize);
  // The localised text of key names an image file in the panel's folder: "{folder}/Images/{text}";
  // when the language's picture is missing, the English text's. Needs the panel catalogue's
  // template paths (SetPanelPaths) for the panel's folder.
  void GetUIImage(const std::string& uiName, const std::string& key, SpriteLoaded OnLoadCompleted);
  void SetPanelPaths(PanelPathOf paths) { panelPaths = std::move(paths); }

  const TextTable& CurrentTable() const { return dictCurrLangauge; }
  std::shared_ptr<platform::Font> CurrentFont() const { return currFont; }

 private:
  void LoadFont();
  void UseTable();
  void ApplyFont(platform::Text& text, bool fontChange);
  void FontArrived(std::shared_ptr<platform::Font> font);

  std::map<platform::SystemLanguage, TextTable> dictAllLangauge;
  TextTable dictCurrLangauge;
  std::shared_ptr<platform::Font> currFont;
  bool fontLoading = false;
  std::vector<platform::Ref<platform::Text>> waitingForFont;
  PanelPathOf panelPaths;
  std::pair<std::string, std::string> fontPaths;  // the CJK font's and the other one's
  std::string fontWanted;
  platform::MulticastAction<> languageChanged;
};

// ---- templates -----------------------------------------------------------------------------

namespace detail {
template <class V>
std::string CellText(const V& value) {
  if constexpr (std::is_convertible_v<V, std::string>)
    return std::string(value);
  else
    return std::to_string(value);
}
template <class Row>
const auto& RowOf(const Row& r) {
  if constexpr (requires { *r; })
    return *r;
  else
    return r;
}
}  // namespace detail

template <class Row>
void LanguageManager::SetConfig(const std::vector<Row>& list) {
  if (list.empty()) return;
  using T = std::remove_cvref_t<decltype(detail::RowOf(list.front()))>;
  constexpr auto fields = T::Fields();
  std::vector<std::string> names;
  std::apply([&](const auto&... f) { (names.emplace_back(f.name), ...); }, fields);
  SetConfigColumns(names, list.size(), [&](size_t row, size_t field) {
    const T& r = detail::RowOf(list[row]);
    std::string out;
    size_t i = 0;
    std::apply([&](const auto&... f) { ((i++ == field ? (out = detail::CellText(r.*(f.member)), 0) : 0), ...); },
               fields);
    return out;
  });
}

}  // namespace qlFW
