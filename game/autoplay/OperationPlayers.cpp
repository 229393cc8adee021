// The operation players' moves.
#include "game/autoplay/OperationPlayers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/model/OperationTimings.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"

namespace {

using platform::Vector2;
using Operation = ScreenReader::Operation;

// The gauge's green centre is ±10.2°. Between this look and the frame that takes the tap the
// needle may turn one more physics step (170°/s over 0.02 s), in the direction it is going.
constexpr float kGaugeCentre = 10.1f;
constexpr float kGaugeStep = 3.4f;
// The lock opens when let go with the arrow between 0° and 30° (it snaps down to 0°): aim at the
// middle of that window.
constexpr float kLockAim = 15.0f;
constexpr int kLockSlideFrames = 6;
constexpr float kLockJudgeSeconds = 0.5f;
constexpr float kDialDeadBand = 0.5f;
// A wheel scrolls a third of a digit a frame; once its letter shows, the finger is held still
// until the wheel has stopped (a wheel let go while moving carries on to another digit).
constexpr float kWheelStepsPerFrame = 1.0f / 3.0f;
constexpr int kWheelHoldFrames = 18;
constexpr int kWheelSettleFrames = 40;

bool IsMarkLetter(const std::string& text) { return text.size() == 1 && text[0] >= 'A' && text[0] <= 'J'; }

}  // namespace

// A good player taps the moment the needle enters the green centre. After each tap it rests, then
// goes on the way it was going, so the next tap is made in the rhythm of the rest seen after the
// first one: it lands as the needle starts again, and the needle is still in the centre.
void GaugePlayer::Begin() {
  last_.reset();
  sinceTap_ = 0;
  resting_ = false;
}

void GaugePlayer::Tap(const ScreenReader& screen, Operation gauge, Finger& finger) {
  auto touch = screen.PointOn(EUIName::Level, ScreenReader::ChildPath(gauge, "Touch"));
  if (!touch) return;
  finger.Tap(*touch);
  sinceTap_ = 0;
  resting_ = true;
}

void GaugePlayer::Frame(const ScreenReader& screen, Operation gauge, Finger& finger) {
  float angle = screen.GaugeNeedleAngle(gauge);
  std::optional<float> last = last_;
  last_ = angle;
  ++sinceTap_;
  bool moving = last && std::fabs(angle - *last) > 0.01f;
  if (moving) direction_ = angle > *last ? 1.0f : -1.0f;
  // The needle still turns in the frame the tap lands in, before the tap is taken.
  if (moving && resting_ && sinceTap_ >= 2) {
    resting_ = false;
    auto known = restFrames_.find(gauge);
    restFrames_[gauge] = known == restFrames_.end() ? sinceTap_ : std::min(known->second, sinceTap_);
  }
  if (finger.Busy()) return;
  // Where the tap will find the needle: here, or one step on.
  float landing = angle + direction_ * kGaugeStep;
  bool lands = std::fabs(angle) <= kGaugeCentre && std::fabs(landing) <= kGaugeCentre;
  auto rest = restFrames_.find(gauge);
  if (resting_ && rest != restFrames_.end() && sinceTap_ == rest->second - 1) {
    if (lands) Tap(screen, gauge, finger);  // in the rhythm: lands as the needle starts again
    return;
  }
  // Coming in from outside, one step short of the centre: the tap lands on its edge, so one more
  // tap fits into this crossing (in the rare frame without a physics step the needle stays just
  // outside, and the tap still scores the zone next to it).
  bool entering = std::fabs(landing) < std::fabs(angle) && std::fabs(landing) <= kGaugeCentre;
  if (moving && (lands || entering)) Tap(screen, gauge, finger);
}

void LockPlayer::Frame(const ScreenReader& screen, Finger& finger) {
  float now = platform::Time::UnscaledTime();
  if (finger.Busy() || now < nextTry_) return;
  float board = screen.LockBoardAngle();
  if (std::fabs(board) < 0.5f) return;  // upright: the lock is open, the door takes its hit
  auto touch = screen.PointOn(EUIName::Level, ScreenReader::ChildPath(Operation::Lock, "Touch"));
  if (!touch) return;
  float dx = ScreenReader::Normalised(board - kLockAim) / OperationTimings::DragDegreesPerPixel;
  Vector2 from{touch->x - dx / 2, touch->y}, to{touch->x + dx / 2, touch->y};
  finger.Slide(from, to, kLockSlideFrames);
  finger.Hold();
  finger.Release();
  nextTry_ = now + kLockJudgeSeconds;
}

void DialPlayer::Frame(const ScreenReader& screen, Finger& finger) {
  if (finger.Busy()) return;
  auto touch = screen.PointOn(EUIName::Level, ScreenReader::ChildPath(Operation::Aligning, "Touch"));
  if (!touch) return;
  if (!finger.Down()) {
    finger.Press(*touch);  // a held finger stops the drift
    return;
  }
  float angle = screen.DialPointerAngle();
  if (std::fabs(angle) < kDialDeadBand) return;
  float x = finger.Position().x + angle / OperationTimings::DragDegreesPerPixel;
  float width = static_cast<float>(platform::Device::ScreenWidth());
  if (x < 0.05f * width || x > 0.95f * width) {
    finger.Release();  // out of room: take a new grip in the middle
    return;
  }
  finger.MoveTo({x, finger.Position().y});
}

void WheelsPlayer::Begin() {
  wheel_ = 0;
  step_ = Step::Grip;
  holdFrames_ = 0;
  retries_ = 0;
}

void WheelsPlayer::Frame(const ScreenReader& screen, Finger& finger) {
  if (finger.Busy() || wheel_ > 2) return;
  std::string path = ScreenReader::ChildPath(Operation::Password, "ScrollView" + std::to_string(wheel_));
  auto centre = screen.PointOn(EUIName::Level, path);
  float item = screen.WheelItemPixels(wheel_);
  if (!centre || item <= 0) return;
  bool marked = IsMarkLetter(screen.WheelCentreText(wheel_));
  switch (step_) {
    case Step::Grip:
      if (marked) {
        ++wheel_;
        return;
      }
      finger.Press({centre->x, centre->y - item * 1.4f});  // low on the wheel: room to scroll up
      step_ = Step::Scroll;
      return;
    case Step::Scroll: {
      if (marked) {
        // Bring the marked digit to the middle of the window, so the wheel has nothing left to
        // snap when it is let go.
        finger.MoveTo({finger.Position().x, finger.Position().y - screen.WheelCentreItemOffset(wheel_)});
        step_ = Step::Settle;
        holdFrames_ = 0;
        return;
      }
      float top = static_cast<float>(platform::Device::ScreenHeight()) - item * 0.2f;  // a drag may leave the wheel
      if (finger.Position().y + item * kWheelStepsPerFrame > top) {
        step_ = Step::Settle;  // no room left: let it rest and grip again
        holdFrames_ = 0;
        return;
      }
      finger.MoveTo({finger.Position().x, finger.Position().y + item * kWheelStepsPerFrame});
      return;
    }
    case Step::Settle:
      if (++holdFrames_ < kWheelHoldFrames * (1 + retries_)) {
        finger.Hold();
        return;
      }
      finger.Release();
      step_ = Step::Judge;
      holdFrames_ = 0;
      return;
    case Step::Judge:
      if (marked && ++holdFrames_ > 2) {
        ++wheel_;
        step_ = Step::Grip;
        retries_ = 0;
      } else if (++holdFrames_ > kWheelSettleFrames) {
        step_ = Step::Grip;  // it ran on past the letter: again, and let it calm down longer
        ++retries_;
      }
      return;
  }
}
