// A behaviour attached to a scene object, run by the engine's lifecycle hooks.
//
// Hook order, per component:
//   OnCreate      once, when the component first sits on an object active in the hierarchy
//                 (at once when added to an active object, else on the object's activation);
//   OnEnable      each time it becomes enabled and active in the hierarchy;
//   OnFirstFrame  once, in the frame stage after it was enabled, before its first OnFrame;
//   OnPhysicsStep / OnFrame / OnLateFrame / OnImmediateGui  while enabled and active, once
//                 OnFirstFrame has run;
//   OnTriggerContact  when the physics step sees a new contact of its object's collider;
//   OnDisable     each time it stops being enabled and active (deactivation, destruction);
//   OnDestroy     once, at the end of the frame it was destroyed in (only if OnCreate ran).
// Deactivating an object also stops the routines of every component below it.
// Destroying an object tears its tree down at the end of the frame: first OnDisable of everything
// running, parent before children, then OnDestroy the same way. From the moment Destroy is called
// nothing in that tree is created or enabled any more (switching off still works); until the end
// of the frame the object and its components still answer. A component switched off while the
// engine walks a hook list is skipped from then on; one enabled during a walk waits for the next.
//
// Live copies (SceneObject::Instantiate of an object in the scene) copy each component through
// its Copy hook. A class opts in with one line, when its copy constructor copies the right
// things:  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
// A copy carries the current field values and the enabled flag, and none of the original's
// engine state (hooks run anew for the copy). References into the copied tree are fixed up in
// OnCopied; the others keep pointing where they did.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class SceneObject;
class Transform;

// Original -> copy, for every object and component of a tree being copied.
class CopyMap {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }
  // The copy of `original`, or nullptr when it lies outside the copied tree.
  Object* Find(const Object* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
  }
  // Points a reference at the copy of its target when the target was copied too.
  template <class R>
  void Remap(R& ref) const {
    using T = std::remove_pointer_t<decltype(ref.Get())>;
    if (Object* copy = Find(ref.Get())) ref = dynamic_cast<T*>(copy);
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& GetSceneObject() const { return *owner_; }
  Transform& GetTransform() const;
  const std::string& Name() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Destroyed at the end of the current frame (or after `delay` scaled seconds).
  void Destroy(float delay = 0);
  bool IsDestroying() const { return destroying_; }

  // Counts how often the object went inactive in the hierarchy under this component; routines
  // started on it compare the count to know they were stopped.
  uint32_t DeactivationCount() const { return deactivations_; }

  template <class T>
  T* GetComponent() const;
  template <class T, class... A>
  T* AddComponent(A&&... args);

 protected:
  Component() = default;
  // For Copy: the enabled flag is copied, the engine's bookkeeping starts afresh.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

  // A new component with this one's current values, not yet on any object; nullptr when the
  // class cannot be copied (the default).
  virtual std::unique_ptr<Component> Copy() const { return nullptr; }
  // Called on the copy once the whole tree is copied, before any of its hooks run.
  virtual void OnCopied(const CopyMap& /*map*/) {}
  template <class C>
  static std::unique_ptr<Component> CopyOf(const C& original) {
    return std::unique_ptr<Component>(new C(original));
  }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerContact(Component& /*otherCollider*/) {}
  virtual void OnLateFrame() {}
  virtual void OnImmediateGui() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Transforms and other passive parts take no per-frame hooks.
  virtual bool TakesFrameHooks() const { return true; }

 private:
  friend class SceneObject;
  friend class Engine;
  friend struct ComponentHooks;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;       // OnCreate ran
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;       // OnFirstFrame ran
  bool destroying_ = false;
  bool destroyed_ = false;  // OnDestroy ran
  uint32_t deactivations_ = 0;
  int liveIndex_ = -1;  // slot in the engine's list of enabled components
};

// The engine rooms call hooks through this, so that game code cannot.
struct ComponentHooks {
  static void TriggerContact(Component& c, Component& other) { c.OnTriggerContact(other); }
  static void ImmediateGui(Component& c) { c.OnImmediateGui(); }
  static bool Started(const Component& c) { return c.started_; }
};

}  // namespace platform

// The template members above need the whole scene object.
#include "platform/core/SceneObject.h"
