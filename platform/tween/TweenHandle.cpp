// Handle calls resolve the tween through the running engine's manager, so they are safe on a
// tween that has died.
#include "platform/tween/TweenHandle.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

// Delays and loops place a tween on its sequence's timeline, so they are fixed once placed.
bool TimingFixed(const TweenRecord& record) {
  // The parent is set when a sequence takes the tween, which also stores its length then; a later
  // change of timing would not reach that stored length.
  if (!record.parent) return false;
  Log::Warning("a tween's delay and loops are set before it is placed in a sequence");
  return true;
}

}  // namespace

TweenRecord* TweenHandle::Record() const {
  // Find, unlike Current, can answer null, which lets a handle outlive its engine. Get also hides
  // a tween that is killed but not yet freed.
  TweenManager* manager = TweenManager::Find();
  return manager ? manager->Get(id_) : nullptr;
}

bool TweenHandle::IsPlaying() const {
  const TweenRecord* r = Record();
  return r && r->playing && !r->complete;
}

bool TweenHandle::IsComplete() const {
  // With auto-kill on, this reads true during the completion callback and false once the tween is
  // killed right after it.
  const TweenRecord* r = Record();
  return r && r->complete;
}

float TweenHandle::Elapsed() const {
  const TweenRecord* r = Record();
  return r ? static_cast<float>(r->elapsed) : 0;
}

float TweenHandle::Duration() const {
  const TweenRecord* r = Record();
  return r ? r->duration : 0;
}

void TweenHandle::Pause() { SetPlaying(false); }

void TweenHandle::Play() { SetPlaying(true); }

void TweenHandle::SetPlaying(bool playing) {
  TweenRecord* r = Record();
  if (!r) return;
  // The manager's pass skips placed tweens and the sequence moves them without reading this flag,
  // so setting it would have no effect.
  if (r->parent)
    Log::Warning("a tween inside a sequence pauses and plays with its sequence");
  else
    r->playing = playing;
}

void TweenHandle::Restart(bool includeDelay) {
  if (TweenRecord* r = Record()) TweenManager::Current().Restart(*r, includeDelay);
}

void TweenHandle::Kill(bool complete) {
  if (TweenRecord* r = Record()) TweenManager::Current().Kill(*r, complete);
}

int TweenHandle::KillTweensOf(const Object& target, bool complete) {
  TweenManager* manager = TweenManager::Find();
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

// ---- settings ------------------------------------------------------------------------------

void TweenHandle::SetEaseOf(Ease ease) {
  if (TweenRecord* r = Record()) r->ease = ease;
}

void TweenHandle::SetDelayOf(float seconds) {
  // The record is tested first, as TimingFixed dereferences it. A negative delay becomes 0.
  if (TweenRecord* r = Record(); r && !TimingFixed(*r)) r->delay = std::max(0.0f, seconds);
}

void TweenHandle::SetLoopsOf(int count, LoopType type) {
  if (TweenRecord* r = Record(); r && !TimingFixed(*r)) {
    r->loops = count;
    r->loopType = type;
  }
}

void TweenHandle::SetUpdateOf(bool unscaled) {
  // Read by the manager for the tweens it advances itself; a placed tween follows its sequence's
  // time whatever is set here.
  if (TweenRecord* r = Record()) r->unscaled = unscaled;
}

void TweenHandle::SetAutoKillOf(bool autoKill) {
  // Looked at after the completion callback has run, so that callback can still turn it off and
  // keep the tween.
  if (TweenRecord* r = Record()) r->autoKill = autoKill;
}

void TweenHandle::SetTargetOf(const Object* target) {
  if (TweenRecord* r = Record()) {
    r->target = Ref<Object>(const_cast<Object*>(target));
    // Kept apart from the reference itself: KillTweensOf matches only linked tweens, and a null
    // target removes the link.
    r->linked = target != nullptr;
  }
}

void TweenHandle::SetOnUpdate(Action<> action) {
  // Replaces the earlier action; a tween holds one of each kind.
  if (TweenRecord* r = Record()) r->onUpdate = std::move(action);
}

void TweenHandle::SetOnComplete(Action<> action) {
  if (TweenRecord* r = Record()) r->onComplete = std::move(action);
}

void TweenHandle::SetOnKill(Action<> action) {
  // Fired by Kill alone. A tween dropped because its target is gone, because it threw, or along
  // with its sequence ends without it.
  if (TweenRecord* r = Record()) r->onKill = std::move(action);
}

}  // namespace platform
