// Moving a sequence's timeline: loops, rewinds, and the placed tweens and callbacks on the way.
#include "platform/tween/SequenceRecord.h"

#include <algorithm>

namespace platform {

// Keeps the placed entries and carries them along as the sequence's time changes. Show closes the
// loops that were passed, then moves to the eased time; Move compares that with position_ and goes
// forward or back over the entries. position_ and shownLoop_ carry the state from one call to the
// next, so both must be reset together on a rewind.
void SequenceRecord::Place(float start, TweenRecord& tween) {
  tween.parent = this;
  entries_.push_back({start, tween.Length(), &tween, {}});
  lastStart_ = start;
  duration = std::max(duration, start + tween.Length());
}

void SequenceRecord::PlaceCallback(float at, Action<> callback) {
  entries_.push_back({at, 0, nullptr, std::move(callback)});
  duration = std::max(duration, at);
}

std::vector<TweenRecord*> SequenceRecord::Tweens() const {
  std::vector<TweenRecord*> out;
  for (const Entry& e : entries_)
    if (e.tween) out.push_back(e.tween);
  return out;
}

// Moves to 0 first, while position_ still tells which tweens were touched, and only then forgets
// the position.
void SequenceRecord::Rewind() {
  if (position_ == kBeforeStart) return;
  Move(0);
  position_ = kBeforeStart;
  shownLoop_ = 0;
}

// Passed loops are finished one by one, so a long frame that jumps from loop 0 to loop 2 still
// fires the callbacks of both.
void SequenceRecord::Show(int loop, float progress) {
  while (shownLoop_ < loop && !killed) FinishLoop();
  if (!killed) Move(duration * ApplyEase(ease, progress));
}

void SequenceRecord::FinishLoop() {
  // In a yoyo, loops 0 and 2 end at the full duration and loop 1 ends at 0.
  bool backwards = loopType == LoopType::Yoyo && shownLoop_ % 2 == 1;
  Move(backwards ? 0 : duration);
  ++shownLoop_;
  // The jump back to 0 fires nothing; the reset position lets callbacks at time 0 fire again in
  // the next loop.
  if (loopType == LoopType::Restart && !killed) {
    Move(0);
    position_ = kBeforeStart;
  }
}

void SequenceRecord::Move(float to) {
  float from = position_;
  position_ = to;
  if (to >= from)
    MoveForward(from, to);
  else
    MoveBack(from, to);
}

// Callbacks may kill the sequence; it stops moving then.
void SequenceRecord::MoveForward(float from, float to) {
  for (size_t i = 0; i < entries_.size() && !killed; ++i) {
    const Entry& e = entries_[i];
    float end = e.start + e.length;
    // A callback at 1 fires on a move from 0.9 to 1; the next move, starting at 1, skips it
    // because its end equals `from`.
    if (e.start > to || end < from || (end == from && from >= 0)) continue;  // not reached, or shown done
    if (!e.tween) {
      if (from < e.start) Fire(e.callback);
      continue;
    }
    TweenRecord& tween = *e.tween;
    if (tween.TargetGone()) continue;
    bool finished = tween.GoTo(to - e.start);
    Fire(tween.onUpdate);
    // Needs `from` before the end, so that the completion fires on the move that crosses it;
    // onUpdate may have killed the sequence just before.
    if (finished && from < end && !killed) Fire(tween.onComplete);
  }
}

void SequenceRecord::MoveBack(float from, float to) {
  for (size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    // Going from 3 back to 1, a tween over 0 to 0.5 is left at its end, while one over 2 to 3 is
    // sent to local time -1.
    if (!e.tween || e.start > from || e.start + e.length < to || e.tween->TargetGone()) continue;
    e.tween->GoTo(to - e.start);
  }
}

}  // namespace platform
