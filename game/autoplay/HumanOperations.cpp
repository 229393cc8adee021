// A person's moves at the operations.
#include "game/autoplay/HumanOperations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/model/HumanPlay.h"
#include "game/model/OperationTimings.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"

namespace {

using platform::Vector2;
using Operation = ScreenReader::Operation;

constexpr float kFrame = 1.0f / 60.0f;
// A dial within this of upright is left alone.
constexpr float kDialGoodEnough = 2.0f;
constexpr int kDialPullFrames = 6;
// A flicked wheel coasts on; a person holds it still this long so that it stays on the digit.
constexpr int kWheelStillFrames = 12;

float Now() { return platform::Time::UnscaledTime(); }

int Frames(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 60))); }

// When a person who has just seen an operation appear first acts on it: after a reaction, and
// after a first look at an operation they have not met before.
float ReadyAt(Reflexes& reflexes, bool firstMeeting) {
  const float firstLook = firstMeeting ? HumanPlay::FirstLookSeconds : 0.0f;
  return Now() + firstLook + reflexes.Reaction(firstMeeting);
}

bool IsMarkLetter(const std::string& text) { return text.size() == 1 && text[0] >= 'A' && text[0] <= 'J'; }

}  // namespace

// ---- Gauge: a tap timed on the needle coming towards the green centre ------------------------

void HumanGauge::Begin(Reflexes& reflexes, bool firstMeeting) {
  last_.reset();
  swept_ = sweptTime_ = 0;
  tapAt_.reset();
  resting_ = false;
  earliest_ = ReadyAt(reflexes, firstMeeting);
}

// The needle's way and speed as the eye follows it over the last few frames.
void HumanGauge::Watch(float angle, float now) {
  if (last_) {
    float turned = angle - *last_;
    if (std::fabs(turned) > 0.01f) direction_ = turned > 0 ? 1.0f : -1.0f;
    swept_ = swept_ * 0.8f + std::fabs(turned);
    sweptTime_ = sweptTime_ * 0.8f + (now - lastAt_);
  }
  last_ = angle;
  lastAt_ = now;
}

void HumanGauge::Frame(const ScreenReader& screen, Operation gauge, Finger& finger, Reflexes& reflexes) {
  const float now = Now();
  const float angle = screen.GaugeNeedleAngle(gauge);
  std::optional<float> before = last_;
  Watch(angle, now);
  ++sinceTap_;
  const bool moving = before && std::fabs(angle - *before) > 0.01f;
  if (resting_) {
    // The needle stands still after a tap; once it sets off again the person follows it anew.
    if (moving && sinceTap_ >= 2) {
      resting_ = false;
      earliest_ = now + reflexes.Reaction(false);
    }
    return;
  }
  if (finger.Busy() || now < earliest_) return;
  if (!tapAt_) {
    const float speed = sweptTime_ > 0 ? swept_ / sweptTime_ : 0;
    // Only a needle on its way in is timed; one going out is waited for until it turns.
    if (!moving || speed <= 0 || angle * direction_ >= 0) return;
    tapAt_ = now + std::fabs(angle) / speed + reflexes.Error(HumanPlay::TapTimingSeconds);
  }
  // The finger lands with the next frame.
  if (now + kFrame < *tapAt_) return;
  tapAt_.reset();
  auto touch = screen.PointOn(EUIName::Level, ScreenReader::ChildPath(gauge, "Touch"));
  if (!touch) return;
  finger.Tap(reflexes.Around(*touch, HumanPlay::TapErrorPixels));
  resting_ = true;
  sinceTap_ = 0;
}

// ---- Lock: the arrow turned into the arc drawn on the face, then let go -----------------------

void HumanLock::Begin(Reflexes& reflexes, bool firstMeeting) { readyAt_ = ReadyAt(reflexes, firstMeeting); }

void HumanLock::Frame(const ScreenReader& screen, Finger& finger, Reflexes& reflexes) {
  const float now = Now();
  if (finger.Busy() || now < readyAt_) return;
  const float board = screen.LockBoardAngle();
  if (std::fabs(board) < 0.5f) return;  // upright after a release: open, the door takes its hit
  auto touch = screen.PointOn(EUIName::Level, ScreenReader::ChildPath(Operation::Lock, "Touch"));
  if (!touch) return;
  // Where the face says the arrow must point: the middle of its arc, or its upright mark.
  const float aim = screen.LockWindowAngle().value_or(0.0f) + reflexes.Error(HumanPlay::TurnErrorDegrees);
  const float dx = ScreenReader::Normalised(board - aim) / OperationTimings::DragDegreesPerPixel;
  finger.Slide({touch->x - dx / 2, touch->y}, {touch->x + dx / 2, touch->y}, Frames(HumanPlay::TurnSeconds));
  finger.Hold();
  finger.Release();
  readyAt_ = now + HumanPlay::TurnSeconds + OperationTimings::LockCheckSeconds + reflexes.Reaction(false);
}

// ---- Dial: held down against its drift, pulled back upright when it leans ---------------------

void HumanDial::Begin(Reflexes& reflexes, bool firstMeeting) { readyAt_ = ReadyAt(reflexes, firstMeeting); }

void HumanDial::Frame(const ScreenReader& screen, Finger& finger, Reflexes& reflexes) {
  const float now = Now();
  if (finger.Busy() || now < readyAt_) return;
  auto touch = screen.PointOn(EUIName::Level, ScreenReader::ChildPath(Operation::Aligning, "Touch"));
  if (!touch) return;
  readyAt_ = now + reflexes.Reaction(false);
  if (!finger.Down()) {
    finger.Press(reflexes.Around(*touch, HumanPlay::TapErrorPixels));  // a held finger stops the drift
    return;
  }
  const float angle = screen.DialPointerAngle();
  if (std::fabs(angle) < kDialGoodEnough) return;
  const Vector2 from = finger.Position();
  const Vector2 to{
      from.x + (angle + reflexes.Error(HumanPlay::DialErrorDegrees)) / OperationTimings::DragDegreesPerPixel, from.y};
  const float width = static_cast<float>(platform::Device::ScreenWidth());
  if (to.x < 0.05f * width || to.x > 0.95f * width) {
    finger.Release();  // out of room: a new grip in the middle
    return;
  }
  for (int i = 1; i <= kDialPullFrames; ++i)
    finger.MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / kDialPullFrames));
}

// ---- Password: each wheel flicked a digit at a time until its letter shows --------------------

void HumanWheels::Begin(Reflexes& reflexes, bool firstMeeting) {
  wheel_ = 0;
  guess_ = 0;
  readyAt_ = ReadyAt(reflexes, firstMeeting);
}

void HumanWheels::Frame(const ScreenReader& screen, Finger& finger, Reflexes& reflexes) {
  const float now = Now();
  if (finger.Busy() || wheel_ > 2 || now < readyAt_) return;
  auto centre = screen.PointOn(EUIName::Level,
                               ScreenReader::ChildPath(Operation::Password, "ScrollView" + std::to_string(wheel_)));
  const float item = screen.WheelItemPixels(wheel_);
  if (!centre || item <= 0) return;
  if (IsMarkLetter(screen.WheelCentreText(wheel_))) {
    readyAt_ = now + reflexes.Reaction(false);
    ++wheel_;  // on to the next wheel
    guess_ = 0;
    return;
  }
  int way = screen.WheelHint(wheel_);
  if (way == 0) {
    if (guess_ == 0) guess_ = reflexes.Pick(2) == 0 ? 1 : -1;
    way = guess_;
  }
  const float half = item / 2 * static_cast<float>(way);
  finger.Slide({centre->x, centre->y - half}, {centre->x, centre->y + half}, Frames(HumanPlay::FlickSeconds));
  for (int i = 0; i < kWheelStillFrames; ++i) finger.Hold();
  finger.Release();
  // The digit the flick brought is in the window as the finger stops: the eyes judge it while
  // the finger holds the wheel still.
  readyAt_ = now + HumanPlay::FlickSeconds +
             std::max(static_cast<float>(kWheelStillFrames) * kFrame, reflexes.Reaction(false));
}
