// Placing tweens and callbacks on a sequence's timeline.
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/tween/SequenceRecord.h"

namespace platform {

// Builds a timeline through a handle: each call looks the record up anew and does nothing when the
// sequence is dead. Tweens pass through the private Place, which checks both the sequence and the
// tween before the record takes it; callbacks and intervals go straight to the record once Open
// has agreed. The appending calls work from the duration reached so far, so their order decides
// the times.
Sequence Sequence::Create() { return Sequence(TweenManager::Current().Add(std::make_unique<SequenceRecord>())); }

// The sequence, if it still takes new entries.
SequenceRecord* Sequence::Open() const {
  auto* sequence = static_cast<SequenceRecord*>(Record());
  if (sequence && sequence->Started()) {
    Log::Warning("a sequence that has started takes nothing new");
    return nullptr;
  }
  return sequence;
}

void Sequence::Place(float time, Tween tween) {
  SequenceRecord* sequence = Open();
  TweenRecord* placed = tween.Record();
  if (!sequence || !placed) return;
  if (placed->parent || placed->elapsed > 0) {
    Log::Warning("only a tween that has not started, and sits in no sequence, can be placed");
    return;
  }
  // Has to happen before the record's Place, which reads the tween's length to extend the
  // sequence's duration.
  if (placed->EndlessLoops()) {
    Log::Warning("a tween placed in a sequence cannot loop for ever; it plays once");
    placed->loops = 1;
  }
  sequence->Place(std::max(0.0f, time), *placed);
}

Sequence& Sequence::Append(Tween tween) {
  // Append of 1 s, AppendInterval(0.2), then Append puts the second tween at 1.2.
  if (const TweenRecord* r = Record()) Place(r->duration, tween);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Callbacks and intervals leave LastStart alone; with no tween placed yet it is 0.
  if (const auto* r = static_cast<const SequenceRecord*>(Record())) Place(r->LastStart(), tween);
  return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
  Place(time, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceRecord* sequence = Open()) sequence->AddInterval(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(Action<> callback) {
  // Takes no time, so a tween appended next starts at the same moment.
  if (SequenceRecord* sequence = Open()) sequence->PlaceCallback(sequence->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, Action<> callback) {
  if (SequenceRecord* sequence = Open()) sequence->PlaceCallback(std::max(0.0f, time), std::move(callback));
  return *this;
}

}  // namespace platform
