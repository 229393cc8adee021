// What a routine can wait for: the next frame, scaled or real seconds, the end of the frame, or
// a condition. A routine can also wait for another routine and for any operation with IsDone().
#pragma once
#include <functional>

namespace platform {

// Resumes in the next frame's routine stage.
struct NextFrame {};

// Resumes once this many seconds of scaled game time have passed (at least one frame later).
struct WaitForSeconds {
  float seconds = 0;
};

// The same in real time, untouched by the time scale.
struct WaitForSecondsRealtime {
  float seconds = 0;
};

// Resumes at the end of this frame, after rendering.
struct WaitForEndOfFrame {};

// Goes on at once when the predicate already holds; otherwise checks it once a frame.
struct WaitUntil {
  std::function<bool()> predicate;
};

// Goes on once the predicate stops holding.
struct WaitWhile {
  std::function<bool()> predicate;
};

}  // namespace platform
