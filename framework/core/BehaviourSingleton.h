// Base of the managers that are components: Instance() finds an active component of the type in
// the loaded scenes, or makes a persistent scene object named after the class and adds one.
// Main thread only.
#pragma once
#include "framework/core/ISingleton.h"
#include "framework/core/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace qlFW {

template <class T>
class BehaviourSingleton : public platform::Component, public ISingleton {
 public:
  static T& Instance();
  // The instance when there is one, never making one: for those who only let go of it.
  static T* ExistingInstance() { return instance.Get(); }

  // Destroys the scene object that carries the component; its destroy hook forgets it.
  void Dispose() override { GetSceneObject().Destroy(); }

 protected:
  BehaviourSingleton() = default;

  // The destroy hook of any component of type T empties the instance, so the next access finds
  // another one in the scenes or makes a fresh object. Subclasses that override it call the base.
  void OnDestroy() override { instance.Reset(); }

 private:
  // A weak handle: even a subclass that skips the base destroy hook leaves no dangling instance.
  static inline platform::Ref<T> instance;
};

template <class T>
T& BehaviourSingleton<T>::Instance() {
  if (T* existing = instance.Get()) return *existing;
  platform::SceneManager& scenes = platform::Engine::Current().Scenes();
  if (T* found = scenes.FindObjectOfType<T>()) {
    instance = found;
    return *found;
  }
  platform::SceneObject* object = platform::SceneObject::Create(ClassName<T>());
  scenes.MakePersistent(object);
  T* made = object->AddComponent<T>();
  instance = made;
  return *made;
}

}  // namespace qlFW
