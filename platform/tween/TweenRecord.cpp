// Where a point of time falls on a tween's timeline: in the delay, in which loop, how far.
#include "platform/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Frame times are floats summed into a double; this keeps a 2 s tween from slipping a frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

bool TweenRecord::GoTo(double time) {
  double active = time - delay;
  if (active < 0) {
    Rewind();
    return false;
  }
  int count = LoopCount();
  int loop = 0;
  float progress = 1;
  bool finished = false;
  if (duration <= 0 || (count > 0 && active + kTimeTolerance >= static_cast<double>(duration) * count)) {
    loop = count > 0 ? count - 1 : 0;
    finished = count > 0;
  } else {
    loop = static_cast<int>(std::floor((active + kTimeTolerance) / duration));
    progress = std::clamp(static_cast<float>((active - static_cast<double>(duration) * loop) / duration), 0.0f, 1.0f);
  }
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  Show(loop, progress);
  return finished;
}

void TweenRecord::GoToEnd() {
  int loop = LoopCount() - 1;
  if (EndlessLoops()) loop = duration > 0 ? static_cast<int>(std::max(0.0, (elapsed - delay) / duration)) : 0;
  Show(loop, loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f);
}

}  // namespace platform
