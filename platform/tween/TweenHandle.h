// What every tween handle offers, for a single tween and for a sequence alike: settings that
// chain, controls, and state. A handle stays safe after its tween has died (killed, completed
// and freed, its target destroyed, its engine ended): it then reads as inactive and every call
// does nothing.
#pragma once
#include "platform/core/Object.h"
#include "platform/delegate/Delegate.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

namespace platform {

class TweenHandle {
 public:
  bool IsActive() const { return Record() != nullptr; }
  // Active, not paused and not yet complete (also while in its delay).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds since its start or last restart, delay included.
  float Elapsed() const;
  // One loop, without the delay.
  float Duration() const;

  void Pause();
  void Play();
  // Back to the start values, and running again from the start (with or without the delay).
  void Restart(bool includeDelay = true);
  // Where it stands, or (complete) after jumping to its end and firing its completion.
  void Kill(bool complete = false);

  // Kills every tween whose target is `target`; answers how many.
  static int KillTweensOf(const Object& target, bool complete = false);

  bool operator==(const TweenHandle&) const = default;

 protected:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}
  TweenRecord* Record() const;
  void SetPlaying(bool playing);

  void SetEaseOf(Ease ease);
  void SetDelayOf(float seconds);
  void SetLoopsOf(int count, LoopType type);
  void SetUpdateOf(bool unscaled);
  void SetAutoKillOf(bool autoKill);
  void SetTargetOf(const Object* target);
  void SetOnUpdate(Action<> action);
  void SetOnComplete(Action<> action);
  void SetOnKill(Action<> action);

  TweenId id_;
};

// The settings, typed so that they chain on the handle they were called on.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  Self& SetEase(Ease ease) {
    SetEaseOf(ease);
    return Me();
  }
  // Time before it starts moving; its start value is taken when the delay is over.
  Self& SetDelay(float seconds) {
    SetDelayOf(seconds);
    return Me();
  }
  // How often it plays (-1: for ever), each loop from the start or back and forth.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    SetLoopsOf(count, type);
    return Me();
  }
  // True: runs on unscaled time, untouched by the game's time scale.
  Self& SetUpdate(bool unscaled) {
    SetUpdateOf(unscaled);
    return Me();
  }
  // False: it stays after completing, to be restarted; it is then killed by hand.
  Self& SetAutoKill(bool autoKill) {
    SetAutoKillOf(autoKill);
    return Me();
  }
  // The object it works on: when that is destroyed the tween dies quietly, with no callback.
  Self& SetTarget(const Object& target) {
    SetTargetOf(&target);
    return Me();
  }
  Self& OnUpdate(Action<> action) {
    SetOnUpdate(std::move(action));
    return Me();
  }
  Self& OnComplete(Action<> action) {
    SetOnComplete(std::move(action));
    return Me();
  }
  Self& OnKill(Action<> action) {
    SetOnKill(std::move(action));
    return Me();
  }

 protected:
  using TweenHandle::TweenHandle;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace platform
