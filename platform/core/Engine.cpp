// The frame loop, component hook dispatch and deferred destruction.
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Check.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
// Runs the game one Step at a time: the clock first, then stages and component hooks in a fixed
// order, then loading and destruction, then rendering. Enabled components that take frame hooks
// sit in live_, which is walked by index; one that leaves only empties its slot, and CompactLive
// closes the gaps at the end of the frame. hookDepth_ is above zero while hooks or stages run,
// which holds back changes to the stage lists. Destroyed objects wait in a queue until
// FlushDestruction runs their last hooks and frees them.
Engine* current = nullptr;
}

Engine::Engine() {
  DR_CHECK(!current, "a second Engine made while one runs");
  current = this;
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  // Scenes go first, with their hooks (which may still use services); hooks may create new
  // persistent objects, so repeat a few times.
  for (int round = 0; round < 8; ++round) {
    // Carries out destroys still queued, also those from the last round's hooks, before looking
    // for roots that remain.
    FlushDestruction();
    bool any = false;
    for (Scene* s : scenes_->LoadedScenes()) any |= s->RootCount() > 0;
    if (!any) break;
    scenes_->DestroyAll();
  }
  while (!services_.empty()) services_.pop_back();
  // The scenes go while `current` is still set, because a component freed with them may look for
  // the engine to leave live_.
  scenes_.reset();
  current = nullptr;
}

Engine& Engine::Current() {
  DR_CHECK(current, "Engine::Current() with no Engine running");
  return *current;
}

Engine* Engine::TryCurrent() { return current; }

// ---- stages --------------------------------------------------------------------------------

void Engine::AddStage(FrameStage stage, int order, std::function<void()> run) {
  pendingStages_.push_back({stage, StageEntry{order, std::make_shared<std::function<void()>>(std::move(run))}});
  MergePendingStages();
}

void Engine::MergePendingStages() {
  // Inserting now could move the entries of a list that RunStage is walking.
  if (hookDepth_ > 0) return;  // merged once the running stage is over
  for (auto& [stage, entry] : pendingStages_) {
    auto& list = stages_[static_cast<int>(stage)];
    // An entry goes behind those of equal order, so stages with the same order run in the order
    // they were added.
    auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](int order, const StageEntry& e) { return order < e.order; });
    list.insert(at, std::move(entry));
  }
  pendingStages_.clear();
}

void Engine::RunStage(FrameStage stage, int minOrder, int maxOrder) {
  MergePendingStages();
  ++hookDepth_;
  for (const StageEntry& e : stages_[static_cast<int>(stage)]) {
    if (e.order < minOrder || e.order > maxOrder) continue;
    // The copied pointer keeps the function alive until its call returns.
    auto run = e.run;
    Log::Guarded("frame stage", [&] { (*run)(); });
  }
  --hookDepth_;
  MergePendingStages();
}

// ---- the frame -----------------------------------------------------------------------------

void Engine::Step(float realDeltaSeconds) {
  StageClock& lap = stageClock_;
  lap.BeginFrame();
  if (frameFeed_) realDeltaSeconds = frameFeed_(realDeltaSeconds);
  // A clock that jumped back or read garbage counts as no time at all; a NaN would otherwise
  // stick in the physics accumulator and stop every later physics step.
  if (!(realDeltaSeconds >= 0) || !std::isfinite(realDeltaSeconds)) realDeltaSeconds = 0;
  Clock& c = clock_;
  c.frameCount++;
  c.realtimeSinceStartup += realDeltaSeconds;
  // After a 0.5 s hitch with a maximum of 0.1 and a timeScale of 0.5, the real time grows by 0.5,
  // unscaledTime by 0.1 and time by 0.05.
  float capped = std::min(realDeltaSeconds, c.maximumDeltaTime);
  c.unscaledDeltaTime = capped;
  c.deltaTime = capped * c.timeScale;
  c.unscaledTime += capped;
  c.time += c.deltaTime;

  RunStage(FrameStage::Input);
  lap.Lap(ClockStage::Input);
  RunPhysicsSteps();
  lap.Lap(ClockStage::Physics);
  RunStage(FrameStage::UIEvents);
  lap.Lap(ClockStage::Input);
  RunFrameHooks();
  lap.Lap(ClockStage::Hooks);
  RunStage(FrameStage::Routines);
  lap.Lap(ClockStage::Routines);
  RunStage(FrameStage::Tweens);
  lap.Lap(ClockStage::Tweens);
  RunRunningHooks<&Component::OnLateFrame>("OnLateFrame");
  RunStage(FrameStage::LateFrame);
  lap.Lap(ClockStage::Hooks);
  scenes_->ProcessLoading();
  // Due timed destroys join the queue just before it is flushed, so they are carried out in this
  // frame and are gone before rendering.
  ProcessTimedDestroys();
  FlushDestruction();
  lap.Lap(ClockStage::Other);
  // The render stage is split in two so that the immediate GUI hooks run between the entries below
  // kImmediateGuiOrder and the rest.
  RunStage(FrameStage::Render, INT32_MIN, kImmediateGuiOrder - 1);
  RunRunningHooks<&Component::OnImmediateGui>("OnImmediateGui");
  RunStage(FrameStage::Render, kImmediateGuiOrder, INT32_MAX);
  lap.Lap(ClockStage::Render);
  RunStage(FrameStage::EndOfFrame);
  CompactLive();
  lap.Lap(ClockStage::Other);
  lap.EndFrame();
}

void Engine::RunPhysicsSteps() {
  Clock& c = clock_;
  physicsAccumulator_ += c.deltaTime;
  // Bounds the catch-up work of one frame: a maximum of 0.25 s with 0.1 s steps allows 2 + 1 = 3
  // steps.
  int maxSteps = static_cast<int>(c.maximumDeltaTime / c.fixedDeltaTime) + 1;
  // A small tolerance keeps 0.02 s steps from slipping a frame on float rounding.
  while (physicsAccumulator_ + 1e-7 >= c.fixedDeltaTime && maxSteps-- > 0) {
    physicsAccumulator_ -= c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
    c.inPhysicsStep = true;
    RunRunningHooks<&Component::OnPhysicsStep>("OnPhysicsStep");
    RunStage(FrameStage::PhysicsStep);
    c.inPhysicsStep = false;
  }
  // Time left after the step limit is dropped if it exceeds a whole step, so a slow frame leaves
  // no growing backlog. A smaller rest is kept: 0.05 s with 0.02 s steps runs two and carries 0.01
  // over.
  if (physicsAccumulator_ > c.fixedDeltaTime) physicsAccumulator_ = 0;
}

void Engine::RunFrameHooks() {
  RunFirstFrameHooks();
  RunRunningHooks<&Component::OnFrame>("OnFrame");
}

// Components enabled during these hooks wait for the next frame's first-frame pass.
void Engine::RunFirstFrameHooks() {
  if (pendingFirstFrame_.empty()) return;
  std::vector<Ref<Component>> pending;
  // Swapped out first, since a hook that enables a component appends to pendingFirstFrame_ during
  // the walk.
  pending.swap(pendingFirstFrame_);
  ++hookDepth_;
  for (auto& ref : pending) {
    Component* comp = ref.Get();
    // A component switched off, then on again before this pass is listed twice; started_ stops the
    // second call. One that is off now is skipped and gets listed again when next enabled.
    if (!comp || comp->started_ || !comp->enableCalled_) continue;
    comp->started_ = true;
    Log::Guarded("OnFirstFrame", [&] { comp->OnFirstFrame(); });
  }
  --hookDepth_;
}

// Components enabled while the walk runs wait for the next walk; those switched off or destroyed
// on the way have left their slot empty.
template <void (Component::*Hook)()>
void Engine::RunRunningHooks(const char* what) {
  ++hookDepth_;
  // The count is taken once and slots are read by index, because a hook that enables a component
  // can make live_ grow and reallocate.
  size_t n = live_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* comp = live_[i]; comp && comp->started_) Log::Guarded(what, [comp] { (comp->*Hook)(); });
  --hookDepth_;
  MergePendingStages();
}

void Engine::CompactLive() {
  if (liveHoles_ == 0) return;
  liveHoles_ = 0;
  size_t out = 0;
  // Moves components forward in their old order and updates their slot numbers: A, empty, C
  // becomes A, C, and C's liveIndex_ goes from 2 to 1.
  for (size_t i = 0; i < live_.size(); ++i) {
    if (!live_[i]) continue;
    live_[i]->liveIndex_ = static_cast<int>(out);
    live_[out++] = live_[i];
  }
  live_.resize(out);
}

// ---- hooks of one component ----------------------------------------------------------------

void Engine::ActivateComponent(Component& c) {
  if (c.destroying_ || c.destroyed_ || c.owner_->InDyingTree()) return;
  // OnCreate may free the component, and this handle is how that is noticed before c is touched
  // again.
  Ref<Component> ref(&c);
  if (!c.created_) {
    // Set before the hook, so an activation from inside OnCreate does not run it a second time.
    c.created_ = true;
    ++hookDepth_;
    Log::Guarded("OnCreate", [&] { c.OnCreate(); });
    --hookDepth_;
    if (!ref) return;
  }
  // OnCreate may have switched the component off, destroyed it or already had it enabled by a
  // nested call, so the state is checked afresh.
  if (c.enableCalled_ || !c.IsActiveAndEnabled() || c.destroying_ || c.owner_->InDyingTree()) return;
  // The flag and the live slot are in place before OnEnable, so a component that disables itself
  // there is taken out properly and gets its OnDisable.
  c.enableCalled_ = true;
  if (c.TakesFrameHooks()) {
    c.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&c);
    if (!c.started_) pendingFirstFrame_.emplace_back(&c);
  }
  ++hookDepth_;
  Log::Guarded("OnEnable", [&] { c.OnEnable(); });
  --hookDepth_;
  MergePendingStages();
}

void Engine::DeactivateComponent(Component& c, bool objectDeactivated) {
  // Counted ahead of the early return, so routines see that the object went inactive even when the
  // component was already off.
  if (objectDeactivated) ++c.deactivations_;
  if (!c.enableCalled_) return;
  // Cleared before the hook, so a nested deactivation from OnDisable returns early instead of
  // running it again.
  c.enableCalled_ = false;
  LeaveLive(c);
  ++hookDepth_;
  Log::Guarded("OnDisable", [&] { c.OnDisable(); });
  --hookDepth_;
  MergePendingStages();
}

void Engine::LeaveLive(Component& c) {
  if (c.liveIndex_ < 0) return;
  // The slot is emptied, not erased: erasing would shift the other components' liveIndex_ and
  // upset a walk in progress.
  live_[static_cast<size_t>(c.liveIndex_)] = nullptr;
  c.liveIndex_ = -1;
  ++liveHoles_;
}

// ---- destruction ---------------------------------------------------------------------------

void Engine::QueueDestroy(Object& o, float delay) {
  if (delay > 0) {
    // The delay counts in scaled time, and destroying_ stays unset, so the target runs normally
    // until then. With time at 10 and a delay of 2 it falls due once time reaches 12.
    timedDestroys_.push_back({Ref<Object>(&o), clock_.time + delay});
    return;
  }
  if (auto* so = dynamic_cast<SceneObject*>(&o)) {
    // A repeated Destroy is ignored, so an object is queued only once.
    if (so->destroying_) return;
    so->destroying_ = true;
  } else if (auto* c = dynamic_cast<Component*>(&o)) {
    if (c->destroying_ || dynamic_cast<Transform*>(c)) return;  // a transform goes with its object
    c->destroying_ = true;
  }
  destroyQueue_.emplace_back(&o);
}

void Engine::ProcessTimedDestroys() {
  std::vector<TimedDestroy> due;
  std::erase_if(timedDestroys_, [&](TimedDestroy& t) {
    if (!t.target) return true;
    if (t.at > clock_.time) return false;
    due.push_back(t);
    return true;
  });
  for (auto& t : due)
    if (Object* o = t.target.Get()) QueueDestroy(*o, 0);
}

void Engine::FlushDestruction() {
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue;
    // Hooks run below may queue more destroys. They land in the emptied member and are taken by
    // the next round of the outer loop.
    queue.swap(destroyQueue_);
    for (auto& ref : queue) {
      Object* o = ref.Get();
      // The target may already be gone, for instance a child freed with its parent earlier in this
      // batch.
      if (!o) continue;
      if (auto* so = dynamic_cast<SceneObject*>(o))
        DestroyImmediate(*so);
      else if (auto* c = dynamic_cast<Component*>(o))
        TearDownComponent(*c);
    }
  }
}

void Engine::DestroyImmediate(SceneObject& object) {
  Ref<SceneObject> ref(&object);
  object.destroying_ = true;
  // Disable hooks may move running objects into the dying tree; wind down until nothing in it
  // runs any more. Nothing new starts below a dying object, so this ends after a pass or two.
  constexpr int kMaxPasses = 8;
  for (int pass = 0;; ++pass) {
    DisableForTearDown(object);
    // A disable hook may have freed the object by a nested teardown, so the handle is checked
    // before each further use.
    if (!ref) return;
    DestroyHooks(object);
    if (!ref) return;
    if (!NeedsTearDown(object)) break;
    if (pass + 1 == kMaxPasses) {
      Log::Warning("'" + object.Name() + "' was freed while its hooks kept moving running objects into it");
      break;
    }
  }
  MarkDeadRecursive(object);
  FreeObject(object);
}

bool Engine::NeedsTearDown(const SceneObject& object) const {
  for (size_t i = 1; i < object.components_.size(); ++i) {
    const Component& c = *object.components_[i];
    // Work remains while a component is still enabled, or was created and has not had its
    // OnDestroy.
    if (c.enableCalled_ || (c.created_ && !c.destroyed_)) return true;
  }
  for (auto& child : object.children_)
    if (NeedsTearDown(*child)) return true;
  return false;
}

void Engine::DisableForTearDown(SceneObject& object) {
  // Goes through handles and checks each one, since a hook can free components or children that
  // come later in the walk.
  for (auto& ref : object.ComponentHandles())
    if (Component* c = ref.Get()) DeactivateComponent(*c, true);
  for (auto& k : object.ChildHandles())
    if (SceneObject* child = k.Get()) {
      child->destroying_ = true;
      DisableForTearDown(*child);
    }
}

void Engine::DestroyHooks(SceneObject& object) {
  for (auto& ref : object.ComponentHandles()) {
    Component* c = ref.Get();
    if (!c || !c->created_ || c->destroyed_ || c->enableCalled_) continue;  // still running: next pass
    // Set before the hook, so later passes and nested teardowns do not call OnDestroy again. A
    // component that was never created gets no OnDestroy.
    c->destroyed_ = true;
    c->destroying_ = true;
    ++hookDepth_;
    Log::Guarded("OnDestroy", [&] { c->OnDestroy(); });
    --hookDepth_;
  }
  for (auto& k : object.ChildHandles())
    if (SceneObject* child = k.Get()) DestroyHooks(*child);
  MergePendingStages();
}

void Engine::MarkDeadRecursive(SceneObject& object) {
  // The whole tree is marked dead and taken out of live_ before FreeObject releases any of it.
  object.MarkDead();
  for (auto& c : object.components_) {
    LeaveLive(*c);
    c->MarkDead();
  }
  for (auto& k : object.children_) MarkDeadRecursive(*k);
}

void Engine::FreeObject(SceneObject& object) {
  std::unique_ptr<SceneObject> owned;
  if (object.parent_)
    owned = object.parent_->DetachChild(&object);
  else if (object.scene_)
    owned = object.scene_->DetachRoot(&object);
  // `owned` frees the tree here; no hook runs in destructors.
}

void Engine::TearDownComponent(Component& c) {
  Ref<Component> ref(&c);
  c.destroying_ = true;
  DeactivateComponent(c, true);
  // Either hook may free the component together with its object, so the handle is checked after
  // each.
  if (!ref) return;
  if (c.created_ && !c.destroyed_) {
    c.destroyed_ = true;
    ++hookDepth_;
    Log::Guarded("OnDestroy", [&] { c.OnDestroy(); });
    --hookDepth_;
  }
  if (!ref) return;
  c.MarkDead();
  auto& comps = c.owner_->components_;
  // The owner's list holds the component, so this frees it and c must not be used afterwards.
  std::erase_if(comps, [&](auto& p) { return p.get() == &c; });
}

}  // namespace platform
