// The base of every piece of UI: panels, their sub-views, pooled items, guides. Its life cycle:
//   created (once):        Init
//   enabled (each time):   AddMultiLanguage, RegisterEvent
//   language changed:      localisation again, while enabled
//   first frame (once):    sub-views take this view's name, localisation, ViewRefresh
//   disabled (each time):  UnregisterEvent
//   destroyed:             UnregisterEvent (the disable), then OnClose
// Child lookups by "a/b" path throw NoTransformException or NoComponentException when missing.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/core/TypeName.h"
#include "framework/ui/UIExceptions.h"
#include "platform/core/Component.h"
#include "platform/delegate/Delegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace qlFW {

class ViewBase : public platform::Component {
 public:
  const std::string& uiName() const { return uiName_; }
  void SetUiName(std::string name) { uiName_ = std::move(name); }
  bool IsInit() const { return isInit_; }
  platform::RectTransform* UIRectTransform();
  platform::SceneObject* UISceneObject();
  const std::vector<platform::Ref<ViewBase>>& SubViews() const { return subViewList; }

  // The creation work: nothing if it already ran, else the containers and Init.
  void InitView();

  virtual void Show();
  virtual void Hide();

  // Re-parents under `parent` keeping the local position, rotation and scale.
  void SetParentAndReset(platform::Transform* parent);

  template <class T>
  T* AddSubView(const std::string& path) {
    return AddSubView<T>(FindSceneObject(path), path);
  }
  template <class T>
  T* AddSubView(platform::SceneObject* go) {
    return AddSubView<T>(go, go ? go->Name() : std::string());
  }

 protected:
  virtual void Init() {}
  virtual void AddMultiLanguage() {}
  virtual void ViewRefresh() {}
  virtual void RegisterEvent() {}
  virtual void UnregisterEvent() {}
  virtual void OnClose() {}

  void OnCreate() override { InitView(); }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  // Every disable hook calls it, overridden ones too.
  void StopListeningToLanguage();
  void OnDestroy() override;

  // ---- child lookups -------------------------------------------------------------------
  platform::Transform* FindTransform(const std::string& n) const;
  platform::SceneObject* FindSceneObject(const std::string& n) const;
  platform::RectTransform* FindRectTransform(const std::string& n) const;
  template <class T>
  T* Find(const std::string& n) const;
  template <class T>
  T* AddComponent(const std::string& n);
  platform::Button* FindButton(const std::string& n, platform::Action<> clickListener = {}) const;
  platform::Toggle* FindToggle(const std::string& n, platform::Action<bool> valueChangeListener = {}) const;
  // Replaces any earlier click action of that object.
  void AddClickListener(platform::SceneObject& go, platform::Action<platform::SceneObject*> clickListener);

  // ---- localisation --------------------------------------------------------------------
  void AddMultiLanguageText(platform::Text& text, const std::string& languageKey);
  void AddMultiLanguageImage(platform::Image& image, const std::string& languageKey);
  void ImmediateMultiLanguageText(platform::Text& text, const std::string& languageKey, bool fontChange);
  void ImmediateMultiLanguageTextFormat(platform::Text& text, const std::string& languageKey, const std::string& value);
  std::string GetKeyText(const std::string& languageKey) const;
  // The sprite stored under fullName, put into the image when it arrives.
  void LoadSprite(const std::string& fullName, platform::Image& image);

  std::vector<platform::Ref<ViewBase>> subViewList;

 private:
  template <class T>
  T* AddSubView(platform::SceneObject* go, const std::string& path);
  void SetLanguageRes();

  platform::Ref<platform::RectTransform> uiRectTransform;
  platform::Ref<platform::SceneObject> uiSceneObject;
  std::string uiName_;
  bool isInit_ = false;
  platform::Action<> languageListener;  // set while it listens
  std::vector<std::pair<platform::Ref<platform::Text>, std::string>> dictText;
  std::vector<std::pair<platform::Ref<platform::Image>, std::string>> dictImage;
};

// ---- templates -----------------------------------------------------------------------------

template <class T>
T* ViewBase::Find(const std::string& n) const {
  platform::Transform* t = FindTransform(n);
  if (!t) throw NoTransformException(n + NoTransformException::errorMsg);
  T* component = t->GetSceneObject().GetComponent<T>();
  if (!component) throw NoComponentException(ClassName<T>() + "@" + n + NoComponentException::errorMsg);
  return component;
}

template <class T>
T* ViewBase::AddComponent(const std::string& n) {
  platform::Transform* t = FindTransform(n);
  if (!t) throw NoTransformException(n + NoTransformException::errorMsg);
  return t->GetSceneObject().AddComponent<T>();
}

template <class T>
T* ViewBase::AddSubView(platform::SceneObject* go, const std::string& path) {
  static_assert(std::is_base_of_v<ViewBase, T>);
  if (!go) throw NoTransformException(path + NoTransformException::errorMsg);
  T* view = go->AddComponent<T>();
  subViewList.emplace_back(view);
  return view;
}

}  // namespace qlFW
