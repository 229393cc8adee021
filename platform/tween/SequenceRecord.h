// A sequence's timeline: tweens and callbacks placed at times, moved together. Moving forward
// shows the touched tweens in placement order (a later one wins on a shared value) and fires
// callbacks and tween completions that were crossed; moving back shows them in reverse order
// (so the earliest start value wins), with no callbacks.
#pragma once
#include <vector>

#include "platform/tween/TweenRecord.h"

namespace platform {

class SequenceRecord final : public TweenRecord {
 public:
  SequenceRecord() { ease = Ease::Linear; }

  // Tweens are placed before the sequence first moves; later placing is refused.
  bool Started() const { return position_ != kBeforeStart || elapsed > 0; }
  float LastStart() const { return lastStart_; }
  void Place(float start, TweenRecord& tween);
  void PlaceCallback(float at, Action<> callback);
  void AddInterval(float seconds) { duration += seconds; }
  // The tweens placed here, for the manager to free with the sequence.
  std::vector<TweenRecord*> Tweens() const;

  void Rewind() override;

 protected:
  void Show(int loop, float progress) override;

 private:
  static constexpr float kBeforeStart = -1;  // below every time, so callbacks at 0 fire
  struct Entry {
    float start;
    float length;
    TweenRecord* tween;  // nullptr for a callback
    Action<> callback;
  };

  void FinishLoop();
  void Move(float to);
  void MoveForward(float from, float to);
  void MoveBack(float from, float to);

  std::vector<Entry> entries_;
  float position_ = kBeforeStart;  // internal time shown last, after the sequence's ease
  int shownLoop_ = 0;
  float lastStart_ = 0;
};

}  // namespace platform
