// The frame loop. One Engine runs at a time; Engine::Current() reaches it. Step() runs a frame
// in this order:
//   1 clocks   2 Input   3 physics steps (OnPhysicsStep, then PhysicsStep systems)   4 UIEvents
//   5 OnFirstFrame of new components, then OnFrame   6 Routines   7 Tweens
//   8 OnLateFrame, then LateFrame systems   9 scene loading   10 deferred destruction
//   11 Render systems (order < kImmediateGuiOrder), OnImmediateGui hooks, the rest of Render
//   12 EndOfFrame systems.
// Engine rooms hook in as services: a service is created on first use, registers its stage
// functions, and lives until the engine ends (after the scenes are torn down).
#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/core/StageClock.h"
#include "platform/core/Time.h"

namespace platform {

enum class FrameStage { Input, PhysicsStep, UIEvents, Routines, Tweens, LateFrame, Render, EndOfFrame, Count };

class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  static constexpr int kImmediateGuiOrder = 100;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // One frame with `realDeltaSeconds` of wall time passed (capped for the frame clocks).
  void Step(float realDeltaSeconds);

  // Called first in every Step with the wall time passed; answers the time the frame runs with.
  // A recorder notes it (with the input waiting for the frame), a replayer answers its own.
  using FrameFeed = std::function<float(float realDeltaSeconds)>;
  void SetFrameFeed(FrameFeed feed) { frameFeed_ = std::move(feed); }
  // Wall time spent in each stage of the frame.
  const StageClock& Stages() const { return stageClock_; }
  StageClock& Stages() { return stageClock_; }

  void AddStage(FrameStage stage, int order, std::function<void()> run);

  template <class S>
  S& Service();
  template <class S>
  S* FindService() const;

  SceneManager& Scenes() { return *scenes_; }
  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // ---- used by the scene graph -----------------------------------------------------------
  // OnCreate (once) and OnEnable when the component is enabled and active in the hierarchy;
  // nothing starts on an object that waits for destruction, or below one.
  void ActivateComponent(Component& c);
  // objectDeactivated: the object went inactive in the hierarchy (stops the component's routines),
  // rather than the component being switched off.
  void DeactivateComponent(Component& c, bool objectDeactivated = false);
  void QueueDestroy(Object& o, float delay);
  // Runs every queued destruction now (also used when scenes are replaced).
  void FlushDestruction();
  // Tears down an object tree now: disable and destroy hooks, then frees it.
  void DestroyImmediate(SceneObject& object);
  bool InFrameHooks() const { return hookDepth_ > 0; }

 private:
  friend class Component;
  struct StageEntry {
    int order;
    std::shared_ptr<std::function<void()>> run;
  };
  void RunStage(FrameStage stage, int minOrder = INT32_MIN, int maxOrder = INT32_MAX);
  void MergePendingStages();
  void RunPhysicsSteps();
  void RunFrameHooks();
  void RunFirstFrameHooks();
  template <void (Component::*Hook)()>
  void RunRunningHooks(const char* what);
  void CompactLive();
  void ProcessTimedDestroys();
  void TearDownComponent(Component& c);
  void LeaveLive(Component& c);
  bool NeedsTearDown(const SceneObject& object) const;
  void FreeObject(SceneObject& object);
  void DisableForTearDown(SceneObject& object);
  void DestroyHooks(SceneObject& object);
  void MarkDeadRecursive(SceneObject& object);

  Clock clock_;
  StageClock stageClock_;
  FrameFeed frameFeed_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<StageEntry> stages_[static_cast<int>(FrameStage::Count)];
  std::vector<std::pair<FrameStage, StageEntry>> pendingStages_;
  std::unordered_map<std::type_index, EngineService*> serviceIndex_;
  std::vector<std::unique_ptr<EngineService>> services_;  // in creation order
  std::vector<Component*> live_;                          // enabled components, nullptr where one left
  size_t liveHoles_ = 0;
  std::vector<Ref<Component>> pendingFirstFrame_;
  std::vector<Ref<Object>> destroyQueue_;
  struct TimedDestroy {
    Ref<Object> target;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  double physicsAccumulator_ = 0;
  int hookDepth_ = 0;
  bool quitRequested_ = false;
};

template <class S>
S& Engine::Service() {
  auto it = serviceIndex_.find(typeid(S));
  if (it != serviceIndex_.end()) return *static_cast<S*>(it->second);
  auto service = std::make_unique<S>(*this);
  S* raw = service.get();
  serviceIndex_[typeid(S)] = raw;
  services_.push_back(std::move(service));
  return *raw;
}

template <class S>
S* Engine::FindService() const {
  auto it = serviceIndex_.find(typeid(S));
  return it == serviceIndex_.end() ? nullptr : static_cast<S*>(it->second);
}

}  // namespace platform
