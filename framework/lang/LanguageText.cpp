// The fixed text's hand-off to the localisation.
#include "framework/lang/LanguageText.h"

#include "framework/lang/LanguageManager.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace qlFW {

void LanguageText::ReadFields(const platform::FieldReader& fields) { fields.Read("key", key); }

void LanguageText::OnEnable() {
  Show();
  listener = platform::Action<>([self = platform::Ref<LanguageText>(this)] {
    if (LanguageText* text = self.Get()) text->Show();
  });
  LanguageManager::Instance().OnLanguageChanged().Add(listener);
}

void LanguageText::OnDisable() {
  if (LanguageManager* language = LanguageManager::ExistingInstance()) language->OnLanguageChanged().Remove(listener);
  listener = {};
}

void LanguageText::Show() {
  platform::Text* text = GetSceneObject().GetComponent<platform::Text>();
  if (!text) {
    platform::Log::Error("LanguageText on '" + GetSceneObject().Name() + "' has no Text beside it for the key " + key);
    return;
  }
  LanguageManager::Instance().SetText(*text, key, true);
}

}  // namespace qlFW
