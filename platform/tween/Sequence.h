// A sequence: tweens and callbacks on one timeline, run, looped, eased, paused and killed as
// one. Place everything before it first moves (in the frame it is made): set a tween's delay
// and loops before placing it, and give a placed tween no controls of its own.
//
//   Sequence s = Sequence::Create();
//   s.Append(a).Join(b).AppendInterval(0.2f).Append(c).SetLoops(-1);
#pragma once
#include "platform/tween/Tween.h"

namespace platform {

class SequenceRecord;

class Sequence final : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the end of what is placed so far.
  Sequence& Append(Tween tween);
  // Together with the tween appended or inserted last (at its start).
  Sequence& Join(Tween tween);
  // At `time` seconds from the sequence's start.
  Sequence& Insert(float time, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action<> callback);
  Sequence& InsertCallback(float time, Action<> callback);

 private:
  using TweenSettings<Sequence>::TweenSettings;
  SequenceRecord* Open() const;
  void Place(float time, Tween tween);
};

}  // namespace platform
