// The view life cycle, child lookups, bindings and localisation hand-offs.
#include "framework/ui/ViewBase.h"

#include "framework/lang/LanguageManager.h"
#include "framework/res/ResManager.h"
#include "framework/ui/EventTriggerListener.h"
#include "platform/core/SceneObject.h"

namespace qlFW {

using namespace platform;

// Runs a view's life-cycle hooks, finds its children and keeps its registered texts and images in
// the current language. AddMultiLanguageText and AddMultiLanguageImage only record a target with
// its key; SetLanguageRes later walks both lists, on the first frame and whenever the language
// listener fires. The listener exists between OnEnable and StopListeningToLanguage. Targets and
// sub-views are held through Ref, so each is checked for null before use.
RectTransform* ViewBase::UIRectTransform() {
  if (!uiRectTransform) uiRectTransform = dynamic_cast<RectTransform*>(&GetTransform());
  return uiRectTransform.Get();
}

SceneObject* ViewBase::UISceneObject() {
  if (!uiSceneObject) uiSceneObject = &GetSceneObject();
  return uiSceneObject.Get();
}

// The flag is set before Init runs, so a nested call returns at once. The lists are emptied first,
// so whatever Init registers stays.
void ViewBase::InitView() {
  if (isInit_) return;
  isInit_ = true;
  dictText.clear();
  dictImage.clear();
  subViewList.clear();
  Init();
}

void ViewBase::OnEnable() {
  // Must come before the check below, because what it registers decides whether the view
  // subscribes at all.
  AddMultiLanguage();
  // A view with texts or images by key shows them again when the language changes.
  if (!languageListener && (!dictText.empty() || !dictImage.empty())) {
    // Captures a Ref instead of a bare this, so a late call can find null and do nothing. The
    // member keeps the action because Remove needs it again.
    languageListener = Action<>([self = Ref<ViewBase>(this)] {
      if (ViewBase* view = self.Get()) view->SetLanguageRes();
    });
    LanguageManager::Instance().OnLanguageChanged().Add(languageListener);
  }
  RegisterEvent();
}

void ViewBase::OnDisable() {
  StopListeningToLanguage();
  UnregisterEvent();
}

void ViewBase::StopListeningToLanguage() {
  if (!languageListener) return;
  // ExistingInstance may give null, in which case there is nothing to unsubscribe from.
  if (LanguageManager* language = LanguageManager::ExistingInstance())
    language->OnLanguageChanged().Remove(languageListener);
  // Emptied so that the next OnEnable subscribes again.
  languageListener = {};
}

void ViewBase::OnFirstFrame() {
  // Reaches only the direct sub-views in the list at this moment; a later SetUiName is not passed
  // on.
  for (auto& view : subViewList)
    if (ViewBase* v = view.Get()) v->SetUiName(uiName_);
  SetLanguageRes();
  ViewRefresh();
}

void ViewBase::OnDestroy() {
  subViewList.clear();
  OnClose();
}

void ViewBase::Show() { UISceneObject()->SetActive(true); }
void ViewBase::Hide() { UISceneObject()->SetActive(false); }

void ViewBase::SetParentAndReset(Transform* parent) { GetTransform().SetParent(parent, false); }

Transform* ViewBase::FindTransform(const std::string& n) const { return GetTransform().Find(n); }

SceneObject* ViewBase::FindSceneObject(const std::string& n) const {
  // A missing path gives null here, which AddSubView turns into NoTransformException.
  Transform* t = FindTransform(n);
  return t ? &t->GetSceneObject() : nullptr;
}

RectTransform* ViewBase::FindRectTransform(const std::string& n) const {
  // The cast gives null both for a missing child and for one whose transform is no RectTransform,
  // so both throw the same exception.
  auto* rect = dynamic_cast<RectTransform*>(FindTransform(n));
  if (!rect) throw NoTransformException(n + NoTransformException::errorMsg);
  return rect;
}

Button* ViewBase::FindButton(const std::string& n, Action<> clickListener) const {
  // Find throws when the child or its Button is missing, so the pointer is valid below.
  Button* button = Find<Button>(n);
  if (clickListener) button->OnClick().Add(std::move(clickListener));
  return button;
}

Toggle* ViewBase::FindToggle(const std::string& n, Action<bool> valueChangeListener) const {
  Toggle* toggle = Find<Toggle>(n);
  if (valueChangeListener) toggle->OnValueChanged().Add(std::move(valueChangeListener));
  return toggle;
}

void ViewBase::AddClickListener(SceneObject& go, Action<SceneObject*> clickListener) {
  EventTriggerListener::Get(go).onClick = std::move(clickListener);
}

void ViewBase::AddMultiLanguageText(Text& text, const std::string& languageKey) {
  // Registering a text again replaces its key: "a" and then "b" leaves one entry with "b".
  // OnEnable can therefore repeat its registrations without the list growing.
  for (auto& [t, key] : dictText)
    if (t.Get() == &text) {
      key = languageKey;
      return;
    }
  dictText.emplace_back(&text, languageKey);
}

void ViewBase::AddMultiLanguageImage(Image& image, const std::string& languageKey) {
  for (auto& [i, key] : dictImage)
    if (i.Get() == &image) {
      key = languageKey;
      return;
    }
  dictImage.emplace_back(&image, languageKey);
}

void ViewBase::ImmediateMultiLanguageText(Text& text, const std::string& languageKey, bool fontChange) {
  LanguageManager::Instance().SetText(text, languageKey, fontChange);
}

void ViewBase::ImmediateMultiLanguageTextFormat(Text& text, const std::string& languageKey, const std::string& value) {
  LanguageManager::Instance().SetTextForamt(text, languageKey, value, true);
}

std::string ViewBase::GetKeyText(const std::string& languageKey) const {
  return LanguageManager::Instance().GetText(languageKey);
}

void ViewBase::SetLanguageRes() {
  if (dictText.empty() && dictImage.empty()) return;
  LanguageManager& language = LanguageManager::Instance();
  for (auto& [text, key] : dictText)
    if (Text* t = text.Get()) language.SetText(*t, key, true);
  for (auto& [image, key] : dictImage)
    if (Image* i = image.Get()) language.SetImage(uiName_, *i, key, true);
}

void ViewBase::LoadSprite(const std::string& fullName, Image& image) {
  // The sprite may arrive after this call returns, so the callback holds a Ref and drops the
  // sprite if the image is null by then.
  Ref<Image> target(&image);
  Res::ResManager::Instance().LoadAsset<Sprite>(fullName, Res::EResType::Icon,
                                                [target](const std::string&, std::shared_ptr<Sprite> sprite) {
                                                  if (Image* i = target.Get()) i->SetSprite(std::move(sprite));
                                                });
}

}  // namespace qlFW
