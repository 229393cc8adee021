// Base of the plain (non-component) managers: one instance per type, made on first use from any
// thread. The first creation is serialised by a per-type lock; later reads take no lock.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/ISingleton.h"

namespace qlFW {

template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance();
  // The instance if one was made; never makes one (a debug view looking must not change the run).
  static T* ExistingInstance() { return instance.load(); }

  // Forgets the instance; the next Instance() makes a new one. The old object stays valid for
  // whoever still holds it (a handler walking a released event table, say), until the run ends.
  // Subclasses that override this call the base last.
  void Dispose() override;

 protected:
  Singleton() = default;

 private:
  static inline std::mutex syslock;
  static inline std::atomic<T*> instance{nullptr};
  static inline std::unique_ptr<T> owned;                  // guarded by syslock
  static inline std::vector<std::unique_ptr<T>> released;  // guarded by syslock
};

template <class T>
T& Singleton<T>::Instance() {
  if (T* existing = instance.load(std::memory_order_acquire)) return *existing;
  std::lock_guard lock(syslock);
  if (T* existing = instance.load(std::memory_order_relaxed)) return *existing;
  // A throwing constructor leaves the instance empty; the lock is released on the way out.
  std::unique_ptr<T> made(new T());
  instance.store(made.get(), std::memory_order_release);
  owned = std::move(made);
  return *owned;
}

template <class T>
void Singleton<T>::Dispose() {
  std::lock_guard lock(syslock);
  if (owned.get() != static_cast<T*>(this)) return;
  instance.store(nullptr, std::memory_order_release);
  released.push_back(std::move(owned));
}

}  // namespace qlFW
