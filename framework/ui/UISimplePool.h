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
#include "platform/core/SceneObject.h"

namespace qlFW {

namespace detail {
// What both pools keep and do alike; `Item` is the class their stack holds.
template <class Item>
class PoolStack {
 public:
  PoolStack(std::shared_ptr<const platform::Template> itemTemplate, platform::Transform* parent)
      : itemTemplate(std::move(itemTemplate)), parent(parent) {}

  void Recycle(Item& item);
  void Clear();
  size_t IdleCount() const { return stackObjs.size(); }

 protected:
  // The top idle item still alive, popped off; null when none is left.
  Item* PopIdle();
  // A new item from the template under the parent, active, with a fresh T on it that names `pool`.
  template <class T, class Pool>
  T* NewItem(Pool* pool) const;

 private:
  std::vector<platform::Ref<Item>> stackObjs;
  std::shared_ptr<const platform::Template> itemTemplate;
  platform::Ref<platform::Transform> parent;
  bool isClosed = false;
};
}  // namespace detail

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

class UISimplePool : public detail::PoolStack<AbstractUISimplePoolObj> {
 public:
  using PoolStack::PoolStack;

  // A popped item of another class than T is an invalid-cast error (std::bad_cast).
  template <class T>
  T* GetItem();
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
class UISimplePool2 : public detail::PoolStack<T>,
                      public IUISimplePool<T>,
                      public IUISimplePool<AbstractUISimplePoolObj2> {
  static_assert(std::is_base_of_v<AbstractUISimplePoolObj2, T> && !std::is_same_v<T, AbstractUISimplePoolObj2>);

 public:
  using detail::PoolStack<T>::PoolStack;

  T* GetItem() override;
};

// ---- templates -----------------------------------------------------------------------------

namespace detail {

template <class Item>
void PoolStack<Item>::Recycle(Item& item) {
  if (isClosed) {
    item.GetSceneObject().Destroy();
    return;
  }
  item.GetSceneObject().SetActive(false);
  stackObjs.emplace_back(&item);
}

template <class Item>
void PoolStack<Item>::Clear() {
  isClosed = true;
  itemTemplate.reset();
  parent.Reset();
  while (!stackObjs.empty()) {
    if (Item* item = stackObjs.back().Get()) item->GetSceneObject().Destroy();
    stackObjs.pop_back();
  }
}

template <class Item>
Item* PoolStack<Item>::PopIdle() {
  while (!stackObjs.empty()) {
    Item* item = stackObjs.back().Get();
    stackObjs.pop_back();
    if (item) return item;  // else destroyed while idle
  }
  return nullptr;
}

template <class Item>
template <class T, class Pool>
T* PoolStack<Item>::NewItem(Pool* pool) const {
  if (!itemTemplate) throw std::logic_error("UI pool: the pool has no item template (it was cleared)");
  platform::SceneObject* object = itemTemplate->Instantiate(parent.Get());
  if (!object) throw std::runtime_error("UI pool: the item template could not be instantiated");
  object->SetActive(true);
  T* item = object->AddComponent<T>();
  item->SetPool(pool);
  return item;
}

}  // namespace detail

template <class T>
T* UISimplePool::GetItem() {
  static_assert(std::is_base_of_v<AbstractUISimplePoolObj, T>);
  T* item = nullptr;
  if (AbstractUISimplePoolObj* idle = PopIdle()) {
    item = dynamic_cast<T*>(idle);
    if (!item) throw std::bad_cast();
  } else {
    item = NewItem<T>(this);
  }
  item->GetReady();
  return item;
}

template <class T>
T* UISimplePool2<T>::GetItem() {
  T* item = this->PopIdle();
  if (!item) item = this->template NewItem<T>(this);
  item->GetReady();
  return item;
}

}  // namespace qlFW
