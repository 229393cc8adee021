// The timings of the door operations and of the rival's swings, in one place: the operations and
// the rival run on them, and the balance model (tools/levelsim) times a race with them, so a
// change here changes both. The bots drag by the same ratio the operations turn by.
#pragma once

struct OperationTimings {
  // An operation (and the weapon choice) slides in, and out, in this long; it takes input once in.
  static constexpr float SlideSeconds = 0.5f;
  // A gauge takes the next tap this long after the hit's own delay.
  static constexpr float GaugeRearmSeconds = 0.1f;
  // The lock shows whether it opened this long after a release (its snap takes 0.1 s).
  static constexpr float LockCheckSeconds = 0.15f;
  // The dial drifts out from upright at 20° a second; it counts as upright within 7°.
  static constexpr float DialDriftSecondsPerDegree = 0.05f;
  static constexpr float DialAlignedDegrees = 7;
  // A drag along the lock or the dial turns it half a degree a pixel.
  static constexpr float DragDegreesPerPixel = 0.5f;
  static constexpr int PasswordWheels = 3;
  // The rival hits a glass door at the gauge's best tap speed and pauses this long between swings.
  static constexpr int RivalTapSpeed = 3;
  static constexpr float RivalSwingPause = 0.05f;
};
