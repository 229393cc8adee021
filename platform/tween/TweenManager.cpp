// Tween slots, the frame's update pass, completion and killing.
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"
#include "platform/tween/SequenceRecord.h"

namespace platform {
namespace {
// Owns tween records in reusable slots and drives them once per frame. Handles carry manager id,
// slot index and generation, which Get checks before giving out a record. Update advances the
// unplaced tweens listed in roots_, while placed ones are moved by their sequence. Killing only
// marks a record; the sweep at the end of the pass frees it, so a record stays in memory while its
// own callbacks run.
std::atomic<uint32_t> nextManagerId{1};
}

// Each manager takes a fresh id, so a handle made under an earlier engine does not match a slot of
// this one.
TweenManager::TweenManager(Engine& engine) : engine_(engine), id_(nextManagerId++) {
  engine.AddStage(FrameStage::Tweens, 0, [this] { Update(); });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return Engine::Current().Service<TweenManager>(); }

TweenManager* TweenManager::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindService<TweenManager>() : nullptr;
}

// Reuses the slot freed last, or grows the list. The new record is stamped with the current frame,
// which makes Update leave it alone until the next one, giving the caller time to set it up or
// place it in a sequence.
TweenId TweenManager::Add(std::unique_ptr<TweenRecord> record) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  record->slot = index;
  record->restartFrame = engine_.GetClock().frameCount;
  slots_[index].record = std::move(record);
  roots_.push_back(index);
  return {id_, index, slots_[index].generation};
}

// Freeing raises the slot's generation: a handle holding generation 4 finds 5 and gets null, even
// when a new tween already sits in the same slot.
TweenRecord* TweenManager::Get(TweenId id) const {
  if (id.owner != id_ || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  if (slot.generation != id.generation || !slot.record || slot.record->killed) return nullptr;
  return slot.record.get();
}

// Filters as it counts, since roots_ can hold killed and newly placed tweens until the next sweep.
size_t TweenManager::ActiveCount() const {
  return std::count_if(roots_.begin(), roots_.end(), [&](uint32_t i) {
    const TweenRecord* r = slots_[i].record.get();
    return r && !r->killed && !r->parent;
  });
}

// ---- the frame's pass ----------------------------------------------------------------------

void TweenManager::Update() {
  const Clock& clock = engine_.GetClock();
  size_t count = roots_.size();  // tweens made during the pass wait for the next frame anyway
  for (size_t i = 0; i < count; ++i) {
    // Looked up by index each time, because a callback that makes a tween may move both lists; the
    // record itself stays put on the heap.
    TweenRecord* record = slots_[roots_[i]].record.get();
    if (record->killed || record->parent) continue;
    // Tested ahead of the paused and complete checks, so a resting tween is also dropped once its
    // target is gone.
    if (record->TargetGone()) {
      KillQuietly(*record);
      continue;
    }
    if (!record->playing || record->complete || record->restartFrame == clock.frameCount) continue;
    // A failing getter, setter or callback ends its own tween, not the pass.
    try {
      Advance(*record, record->unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
    } catch (const std::exception& e) {
      Log::Exception(e, "tween update");
      KillQuietly(*record);
    }
  }
  Sweep();
}

void TweenManager::Advance(TweenRecord& record, float deltaTime) {
  record.elapsed += deltaTime;
  // During the delay nothing is shown and onUpdate stays silent.
  if (record.elapsed < record.delay) return;
  bool finished = record.GoTo(record.elapsed);
  // Setters and callbacks are user code and may kill the tween, hence a check after each.
  if (record.killed) return;
  Fire(record.onUpdate);
  if (finished && !record.killed) Finish(record);
}

// Marks completion before the callback, so the handle already reads as complete inside it. Kill
// gets false because the end values are already shown.
void TweenManager::Finish(TweenRecord& record) {
  record.complete = true;
  Fire(record.onComplete);
  if (record.autoKill && !record.killed) Kill(record, false);
}

// ---- killing -------------------------------------------------------------------------------

void TweenManager::Kill(TweenRecord& record, bool complete) {
  if (record.killed) return;
  if (record.parent) {
    Log::Warning("a tween inside a sequence is killed with its sequence");
    return;
  }
  // Completing early runs the jump to the end, onUpdate, onComplete and then onKill. If one of the
  // first three kills the tween, the rest is left to that inner call.
  if (complete && !record.complete && !record.TargetGone()) {
    record.GoToEnd();
    if (record.killed) return;
    Fire(record.onUpdate);
    if (record.killed) return;
    record.complete = true;
    Fire(record.onComplete);
    if (record.killed) return;
  }
  // Marked dead before onKill fires, so a Kill from inside that callback returns at once.
  KillQuietly(record);
  Fire(record.onKill);
}

// Marks it (and what a sequence holds) dead without a callback; memory goes at the sweep.
void TweenManager::KillQuietly(TweenRecord& record) {
  record.killed = true;
  if (auto* sequence = dynamic_cast<SequenceRecord*>(&record))
    for (TweenRecord* tween : sequence->Tweens()) tween->killed = true;
}

// Collects ids before killing, because callbacks may add tweens and so disturb the list being
// walked. Each id is resolved again at its turn: one that an earlier callback has killed is
// neither killed twice nor counted. Tweens inside a sequence are passed over.
int TweenManager::KillTweensOf(const Object& target, bool complete) {
  std::vector<TweenId> matched;
  for (uint32_t index : roots_) {
    const TweenRecord* r = slots_[index].record.get();
    if (!r->killed && !r->parent && r->linked && r->target.Raw() == &target)
      matched.push_back({id_, index, slots_[index].generation});
  }
  int killed = 0;
  for (TweenId id : matched)
    if (TweenRecord* r = Get(id)) {
      Kill(*r, complete);
      ++killed;
    }
  return killed;
}

void TweenManager::Restart(TweenRecord& record, bool includeDelay) {
  if (record.parent) {
    Log::Warning("a tween inside a sequence restarts with its sequence");
    return;
  }
  record.Rewind();
  // Without the delay, time starts where the delay ends: with a delay of 0.5, a next frame of 0.02
  // gives 0.52 and moves at once.
  record.elapsed = includeDelay ? 0 : record.delay;
  record.complete = false;
  record.playing = true;
  record.restartFrame = engine_.GetClock().frameCount;
}

// ---- freeing -------------------------------------------------------------------------------

void TweenManager::Sweep() {
  std::erase_if(roots_, [&](uint32_t index) {
    const TweenRecord* r = slots_[index].record.get();
    // The record can be null when its sequence was freed earlier in this same sweep and took the
    // tween along.
    if (!r || r->parent) return true;  // a placed tween is driven, and freed, by its sequence
    if (!r->killed) return false;
    Free(index);
    return true;
  });
}

// Frees a sequence's tweens first, while its entries can still be read. The early return on an
// empty slot keeps an index from entering the free list twice.
void TweenManager::Free(uint32_t index) {
  if (!slots_[index].record) return;
  if (auto* sequence = dynamic_cast<SequenceRecord*>(slots_[index].record.get()))
    for (TweenRecord* tween : sequence->Tweens()) Free(tween->slot);
  slots_[index].record.reset();
  slots_[index].generation++;
  freeSlots_.push_back(index);
}

}  // namespace platform
