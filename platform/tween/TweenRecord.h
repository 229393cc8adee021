// What the tween manager keeps for each tween: the timing, loops, target and callbacks every
// tween and sequence shares, and how a point of the timeline is shown. Internal to the tween
// room; game code holds Tween and Sequence handles.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Object.h"
#include "platform/delegate/Delegate.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenLerp.h"

namespace platform {

enum class LoopType {
  Restart,  // each loop starts again from the start
  Yoyo,     // every second loop runs backwards
};

class SequenceRecord;

inline void Fire(const Action<>& callback) {
  if (callback) callback();
}

class TweenRecord {
 public:
  virtual ~TweenRecord() = default;

  // ---- settings
  float delay = 0;
  float duration = 0;  // of one loop
  int loops = 1;       // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  bool autoKill = true;
  bool linked = false;  // dies quietly once `target` is gone
  Ref<Object> target;
  Action<> onUpdate;
  Action<> onComplete;
  Action<> onKill;

  // ---- state
  uint32_t slot = 0;
  double elapsed = 0;     // since the start or the last restart, delay included
  long restartFrame = 0;  // the frame it was made or restarted in: it moves from the next one
  bool playing = true;
  bool complete = false;
  bool killed = false;
  SequenceRecord* parent = nullptr;  // set once it is placed in a sequence, which then drives it

  bool TargetGone() const { return linked && !target; }
  bool EndlessLoops() const { return loops < 0; }
  int LoopCount() const { return loops < 0 ? -1 : (loops == 0 ? 1 : loops); }
  // Delay and every loop; only for counted loops.
  float Length() const { return delay + duration * static_cast<float>(LoopCount()); }

  // Shows the timeline at `time` (delay included); answers whether that is past the last loop.
  bool GoTo(double time);
  // Shows the end of the last loop, or of the current one when the loops never end.
  void GoToEnd();
  // Puts back what was there before the first frame was shown; nothing if none was.
  virtual void Rewind() = 0;

 protected:
  // `progress` in [0, 1] along the timeline's forward direction, before the ease.
  virtual void Show(int loop, float progress) = 0;
};

template <class T>
class ValueTween final : public TweenRecord {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void Rewind() override {
    if (started_) setter_(start_);
  }

 protected:
  void Show(int, float progress) override {
    if (!started_) {
      start_ = getter_();  // taken when the tween starts moving, after its delay
      started_ = true;
    }
    setter_(TweenLerp(start_, end_, ApplyEase(ease, progress)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  bool started_ = false;
};

}  // namespace platform
