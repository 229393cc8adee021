// Routine frames, their waits and the two resume passes of a frame.
#include "platform/routine/RoutineScheduler.h"

#include <atomic>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Frame times are floats summed into doubles; this keeps a 0.5 s wait from slipping a frame.
constexpr double kTimeTolerance = 1e-6;

// Starts at 1 because an owner id of 0 marks an empty handle.
std::atomic<uint32_t> nextSchedulerId{1};

}  // namespace

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine), id_(nextSchedulerId++) {
  engine.AddStage(FrameStage::Routines, 0, [this] { RunPass(waiting_); });
  engine.AddStage(FrameStage::EndOfFrame, 0, [this] { RunPass(endOfFrame_); });
}

RoutineScheduler::~RoutineScheduler() {
  // Freeing a frame runs its locals' destructors, which may reach back in here, so the size is
  // read again on each turn.
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].root) Free(i);
}

RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().Service<RoutineScheduler>(); }

// ---- starting and stopping -----------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name) {
  if (!routine) return {};
  if (!host.Alive() || !host.GetSceneObject().ActiveInHierarchy()) {
    Log::Warning("routine " + (name.empty() ? std::string() : "'" + name + "' ") + "not started: object '" +
                 host.Name() + "' is inactive");
    return {};
  }
  uint32_t index = AllocateSlot();
  Slot& slot = slots_[index];
  slot.root = routine.Release();
  slot.root.promise().scheduler = this;
  slot.root.promise().slot = index;
  // The first resume enters at the outermost frame, which initial_suspend left suspended before
  // its body.
  slot.resumeAt = slot.root;
  slot.host = Ref<Component>(&host);
  // A snapshot to compare against later: an object switched off and on again between two passes
  // still ends the routine, because the count has moved even though the object is active.
  slot.hostDeactivations = host.DeactivationCount();
  slot.name = std::move(name);
  ++running_;
  // Made before Resume, which may finish the routine and free the slot, or start others and grow
  // slots_ so that `slot` dangles. A routine that ends without waiting thus gives back a handle
  // that is not empty but reads as ended.
  RoutineHandle handle(id_, index, slot.generation);
  Resume(index);
  return handle;
}

uint32_t RoutineScheduler::AllocateSlot() {
  if (!freeSlots_.empty()) {
    uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    return index;
  }
  // Growing may move every slot, so a Slot reference must not be used after anything that can
  // start a routine.
  slots_.emplace_back();
  return static_cast<uint32_t>(slots_.size() - 1);
}

const RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) const {
  // The owner is compared first, since an index from another scheduler means nothing here. The
  // generation then tells runs in one slot apart: a handle to slot 4, generation 1, stops matching
  // once that run is freed and the slot moves to generation 2.
  if (handle.owner_ != id_ || handle.index_ >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.index_];
  return slot.root && slot.generation == handle.generation_ ? &slot : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Slot* slot = Find(handle);
  // A routine marked to stop already reads as ended, though its frame lives and is counted in
  // running_ until it suspends.
  return slot && !slot->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Find(handle)) StopSlot(handle.index_);
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component& host) {
  if (const Slot* slot = Find(handle); slot && slot->host.Raw() == &host) StopSlot(handle.index_);
}

void RoutineScheduler::StopNamed(const Component& host, std::string_view name) {
  // An empty `name` matches the routines on this host that were started without one.
  StopWhere([&](const Slot& s) { return s.host.Raw() == &host && s.name == name; });
}

void RoutineScheduler::StopAll(const Component& host) {
  StopWhere([&](const Slot& s) { return s.host.Raw() == &host; });
}

// Freeing a frame runs its locals' destructors, which may start or stop routines, so the
// matches are taken first.
template <class Match>
void RoutineScheduler::StopWhere(Match match) {
  std::vector<RoutineHandle> matched;
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].root && slots_[i].host && match(slots_[i])) matched.push_back({id_, i, slots_[i].generation});
  // Stopping one match may end another; its generation has then changed and Stop ignores the
  // handle. Routines started by destructors meanwhile are not in the list and go on running.
  for (RoutineHandle h : matched) Stop(h);
}

void RoutineScheduler::StopSlot(uint32_t index) {
  Slot& slot = slots_[index];
  if (slot.busy)
    slot.stopRequested = true;  // freed once it suspends
  else
    Free(index);
}

void RoutineScheduler::Free(uint32_t index) {
  Slot& slot = slots_[index];
  // Emptying the root first makes Find and the passes treat the slot as free, so a destructor that
  // stops this same routine cannot destroy the frame twice.
  Routine::Handle root = std::exchange(slot.root, {});
  slot.generation++;
  slot.resumeAt = {};
  slot.host.Reset();
  slot.wait = RoutineWaitKind::None;
  slot.condition = nullptr;
  slot.stopRequested = false;
  slot.name.clear();
  --running_;
  root.destroy();  // may reach back into the scheduler; `slot` is not used after this
  // Handed out again only after the frame is gone, so a routine started by one of its destructors
  // gets a different slot.
  freeSlots_.push_back(index);
}

// ---- waits ---------------------------------------------------------------------------------

void RoutineScheduler::BeginWait(uint32_t index, std::coroutine_handle<> resumeAt, RoutineWaitKind kind,
                                 float seconds) {
  const Clock& clock = engine_.GetClock();
  Slot& slot = slots_[index];
  slot.resumeAt = resumeAt;
  slot.wait = kind;
  slot.waitFrame = clock.frameCount;
  // wakeAt is a point on the clock the wait uses: 0.5 s begun at time 2.0 wakes at 2.5. CheckWait
  // must read the same clock for each kind.
  if (kind == RoutineWaitKind::ScaledSeconds) slot.wakeAt = clock.time + seconds;
  if (kind == RoutineWaitKind::RealSeconds) slot.wakeAt = clock.realtimeSinceStartup + seconds;
  (kind == RoutineWaitKind::EndOfFrame ? endOfFrame_ : waiting_).push_back({index, slot.generation});
}

void RoutineScheduler::BeginConditionWait(uint32_t index, std::coroutine_handle<> resumeAt,
                                          const std::function<bool()>* condition, bool wanted) {
  BeginWait(index, resumeAt, RoutineWaitKind::Condition, 0);
  // Points at the awaiter inside the suspended frame, so it is valid only while that frame waits;
  // Resume and Free clear it before the frame moves on or dies.
  slots_[index].condition = condition;
  slots_[index].conditionWanted = wanted;
}

bool RoutineScheduler::IsSameRoutine(uint32_t index, RoutineHandle handle) const {
  return handle.owner_ == id_ && handle.index_ == index && slots_[index].generation == handle.generation_;
}

bool RoutineScheduler::HostHolds(const Slot& slot) const {
  const Component* host = slot.host.Get();
  return host && host->DeactivationCount() == slot.hostDeactivations;
}

// ---- the passes ----------------------------------------------------------------------------

void RoutineScheduler::RunPass(std::vector<Entry>& list) {
  passing_.swap(list);  // waits begun during the pass land in `list` for the next one
  for (const Entry& entry : passing_) {
    const Slot& slot = slots_[entry.index];
    // Stopping leaves the entry in its list; the empty root or the newer generation exposes it
    // here.
    if (!slot.root || slot.generation != entry.generation) continue;
    // Tested before the wait, so a condition that uses the host is not called once the host is
    // gone or was deactivated.
    if (!HostHolds(slot)) {
      Free(entry.index);
      continue;
    }
    switch (CheckWait(entry.index)) {
      case Check::Waiting: kept_.push_back(entry); break;
      // No entry is kept: if the routine waits again, BeginWait adds a new one.
      case Check::Due: Resume(entry.index); break;
      case Check::Gone: break;
    }
  }
  passing_.clear();
  // Entries still waiting began earlier than those added during the pass, so they go first: A and
  // C kept, then D added, gives A, C, D.
  kept_.insert(kept_.end(), list.begin(), list.end());
  list.swap(kept_);
  kept_.clear();
}

RoutineScheduler::Check RoutineScheduler::CheckWait(uint32_t index) {
  const Slot& slot = slots_[index];
  const Clock& clock = engine_.GetClock();
  // A wait begun in frame 10 is first looked at in frame 11, so even a wait of 0 seconds lasts one
  // frame.
  if (slot.wait != RoutineWaitKind::EndOfFrame && clock.frameCount <= slot.waitFrame) return Check::Waiting;
  switch (slot.wait) {
    case RoutineWaitKind::ScaledSeconds:
      return clock.time + kTimeTolerance >= slot.wakeAt ? Check::Due : Check::Waiting;
    case RoutineWaitKind::RealSeconds:
      return clock.realtimeSinceStartup + kTimeTolerance >= slot.wakeAt ? Check::Due : Check::Waiting;
    case RoutineWaitKind::Condition: return CheckCondition(index);
    default: return Check::Due;
  }
}

// The condition may stop this routine or start others; the slot stays put while it runs.
RoutineScheduler::Check RoutineScheduler::CheckCondition(uint32_t index) {
  // While busy, a Stop from inside the condition only marks the slot; freeing it would destroy the
  // std::function being called.
  slots_[index].busy = true;
  bool met = false;
  bool failed = true;
  try {
    // WaitWhile wants false, so it is met once its predicate answers false; WaitUntil wants true.
    met = (*slots_[index].condition)() == slots_[index].conditionWanted;
    failed = false;
  } catch (const std::exception& e) {
    Log::Exception(e, Describe(slots_[index]) + ", in its wait condition");
  } catch (...) {
    Log::Error(Describe(slots_[index]) + ", in its wait condition: unknown exception");
  }
  // Looked up afresh, since the condition may have started routines and moved the slots.
  Slot& slot = slots_[index];
  slot.busy = false;
  if (failed || slot.stopRequested || !HostHolds(slot)) {
    Free(index);
    return Check::Gone;
  }
  return met ? Check::Due : Check::Waiting;
}

void RoutineScheduler::Resume(uint32_t index) {
  Slot& slot = slots_[index];
  slot.busy = true;
  slot.wait = RoutineWaitKind::None;
  slot.condition = nullptr;
  // Copied out because the resumed code may grow slots_. resume() returns when the routine waits
  // again or ends.
  std::coroutine_handle<> at = slot.resumeAt;
  at.resume();
  AfterRun(index);
}

void RoutineScheduler::AfterRun(uint32_t index) {
  Slot& slot = slots_[index];
  slot.busy = false;
  // Asks the outermost frame, since a nested routine may end while its parent goes on. The error
  // is reported before Free because it is stored in that frame's promise.
  if (slot.root.done()) {
    ReportError(slot);
    Free(index);
  } else if (slot.stopRequested || !HostHolds(slot)) {
    // Freed at once instead of at the next pass; the entry for a wait it just began goes stale
    // with the generation.
    Free(index);
  }
}

void RoutineScheduler::ReportError(const Slot& slot) const {
  std::exception_ptr error = slot.root.promise().error;
  if (!error) return;
  try {
    // An exception_ptr cannot be read directly, so it is rethrown to tell a std::exception from
    // anything else.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Exception(e, Describe(slot));
  } catch (...) {
    Log::Error(Describe(slot) + ": unknown exception");
  }
}

std::string RoutineScheduler::Describe(const Slot& slot) const {
  std::string text = slot.name.empty() ? "routine" : "routine '" + slot.name + "'";
  if (const Component* host = slot.host.Get()) text += " on '" + host->Name() + "'";
  return text;
}

}  // namespace platform
