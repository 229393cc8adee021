// Base of everything that lives in the scene graph, and the weak handle Ref<T> that reads empty
// once its target has been destroyed (a destroyed object still answers until the end of the frame).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Check.h"

namespace platform {

class Object;

// Shared between an object and every handle to it; outlives the object.
struct ObjectLife {
  Object* object = nullptr;
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // False once the object has been destroyed (memory freed at the end of its frame).
  bool Alive() const { return life_->alive; }
  uint64_t InstanceId() const { return id_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  // A copy is a new object: its own identity and life, nothing of the original's.
  Object(const Object&) : Object() {}
  void MarkDead() { life_->alive = false; }

 private:
  friend class Engine;
  std::shared_ptr<ObjectLife> life_;
  uint64_t id_;
};

// The text of a broken dereference: the handle's type, and whether it was ever set.
std::string DescribeEmptyRef(const std::type_info& target, bool wasSet);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                                      // NOLINT: implicit like a null pointer
  Ref(T* target) : life_(target ? target->Life() : nullptr), ptr_(target) {}  // NOLINT: implicit by design
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : life_(other.Life()), ptr_(other.Raw()) {}  // NOLINT

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = Get();
    DR_CHECK(p, DescribeEmptyRef(typeid(T), ptr_ != nullptr));
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  // For conversions between handle types; not for use as a pointer.
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }
  T* Raw() const { return ptr_; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

}  // namespace platform
