// Pools of list items (views) made from an item template and taken back for reuse. Items come out
// as they went back (a recycled item stays inactive until its user shows it); after Clear the pool
// keeps nothing and destroys every item that comes back. The template is a stored blueprint: the
// engine copies objects only from blueprints.
#pragma once
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/ui/ViewBase.h"
#include "platform/assets/Template.h"

namespace qlFW {

class UISimplePool;

// The base of items of UISimplePool.
class AbstractUISimplePoolObj : public ViewBase {
 public:
  UISimplePool* pool = nullptr;
  void SetPool(UISimplePool* p) { pool = p; }
  // Called each time the item is handed out.
  virtual void GetReady() {}
  virtual void Recycle();
};

class UISimplePool {
 public:
  UISimplePool(std::shared_ptr<const platform::Template> itemTemplate, platform::Transform* parent)
      : itemTemplate(std::move(itemTemplate)), parent(parent) {}

  // A popped item of another class than T is an invalid-cast error (std::bad_cast).
  template <class T>
  T* GetItem();
  void Recycle(AbstractUISimplePoolObj& item);
  void Clear();
  size_t IdleCount() const { return stackObjs.size(); }

 private:
  std::vector<platform::Ref<AbstractUISimplePoolObj>> stackObjs;
  std::shared_ptr<const platform::Template> itemTemplate;
  platform::Ref<platform::Transform> parent;
  bool isClosed = false;
};

// The typed pool and its item base.
template <class T>
class IUISimplePool {
 public:
  virtual ~IUISimplePool() = default;
  virtual T* GetItem() = 0;
};

class AbstractUISimplePoolObj2 : public ViewBase {
 public:
  IUISimplePool<AbstractUISimplePoolObj2>* pool = nullptr;  // a pool of this very base class, if any
  void SetPool(IUISimplePool<AbstractUISimplePoolObj2>* p) { pool = p; }
  virtual void GetReady() {}
  // Items of the typed pool go back through the pool's own Recycle.
  void Recycle() {}
};

// It is also a pool of the item base, so that its items can name it (their `pool`).
template <class T>
class UISimplePool2 : public IUISimplePool<T>, public IUISimplePool<AbstractUISimplePoolObj2> {
  static_assert(std::is_base_of_v<AbstractUISimplePoolObj2, T> && !std::is_same_v<T, AbstractUISimplePoolObj2>);

 public:
  UISimplePool2(std::shared_ptr<const platform::Template> itemTemplate, platform::Transform* parent)
      : itemTemplate(std::move(itemTemplate)), parent(parent) {}

  T* GetItem() override;
  void Recycle(T& item);
  void Clear();
  size_t IdleCount() const { return stackObjs.size(); }

 private:
  std::vector<platform::Ref<T>> stackObjs;
  bool isClosed = false;
  std::shared_ptr<const platform::Template> itemTemplate;
  platform::Ref<platform::Transform> parent;
};

// ---- templates -----------------------------------------------------------------------------

namespace detail {
// A new item from the blueprint under the parent, active, with a fresh T on it.
template <class T>
T* MakePoolItem(const std::shared_ptr<const platform::Template>& blueprint, platform::Transform* parent) {
  if (!blueprint) throw std::logic_error("UI pool: the pool has no item template (it was cleared)");
  platform::SceneObject* object = blueprint->Instantiate(parent);
  if (!object) throw std::runtime_error("UI pool: the item template could not be instantiated");
  object->SetActive(true);
  return object->AddComponent<T>();
}
}  // namespace detail

template <class T>
T* UISimplePool::GetItem() {
  static_assert(std::is_base_of_v<AbstractUISimplePoolObj, T>);
  T* item = nullptr;
  while (!item && !stackObjs.empty()) {
    platform::Ref<AbstractUISimplePoolObj> top = stackObjs.back();
    stackObjs.pop_back();
    if (!top) continue;  // destroyed while idle
    item = dynamic_cast<T*>(top.Get());
    if (!item) throw std::bad_cast();
  }
  if (!item) {
    item = detail::MakePoolItem<T>(itemTemplate, parent.Get());
    item->SetPool(this);
  }
  item->GetReady();
  return item;
}

template <class T>
T* UISimplePool2<T>::GetItem() {
  T* item = nullptr;
  while (!item && !stackObjs.empty()) {
    item = stackObjs.back().Get();
    stackObjs.pop_back();
  }
  if (!item) {
    item = detail::MakePoolItem<T>(itemTemplate, parent.Get());
    item->SetPool(this);
  }
  item->GetReady();
  return item;
}

template <class T>
void UISimplePool2<T>::Recycle(T& item) {
  if (isClosed) {
    item.GetSceneObject().Destroy();
    return;
  }
  item.GetSceneObject().SetActive(false);
  stackObjs.emplace_back(&item);
}

template <class T>
void UISimplePool2<T>::Clear() {
  isClosed = true;
  itemTemplate.reset();
  parent.Reset();
  while (!stackObjs.empty()) {
    if (T* item = stackObjs.back().Get()) item->GetSceneObject().Destroy();
    stackObjs.pop_back();
  }
}

}  // namespace qlFW
