// How a person plays, in numbers: how quickly they react, how far a tap or a turn lands from its
// aim, how much slower they are at a door kind they have not met before, and how often they
// first reach for the wrong tool there. The human bot (game/autoplay) plays with these, and the
// balance model (tools/levelsim) times its person with the same values, so the two agree.
// Measured against people playing with a mouse; a quick person is near the low ends.
#pragma once

struct HumanPlay {
  // From seeing something to the finger answering: drawn per reaction, a triangular spread
  // between these two (the sum of two even draws), 0.35 s on average.
  static constexpr float ReactionMin = 0.25f;
  static constexpr float ReactionMax = 0.45f;
  // At a door kind not met before in this run every reaction takes this much longer, and the
  // first look at its operation (reading what it asks) adds FirstLookSeconds.
  static constexpr float FirstMeetingSlowdown = 1.5f;
  static constexpr float FirstLookSeconds = 0.6f;
  // At a door kind not met before, the chance of tapping a tool that does not fit first.
  static constexpr float WrongFirstPickChance = 0.3f;
  // The chance of taking the win panel's video for three times the award.
  static constexpr float VideoChance = 0.5f;
  // Spreads (standard deviations) of where a move lands around its aim.
  static constexpr float TapErrorPixels = 10.0f;    // a tap around a button's centre
  static constexpr float TapTimingSeconds = 0.03f;  // a tap timed on a moving needle
  static constexpr float TurnErrorDegrees = 4.0f;   // a lock turned to where it should point
  static constexpr float DialErrorDegrees = 1.5f;   // a dial pulled back upright
  // How long the finger takes for one gesture: a drag turning the lock, a flick moving a wheel
  // by one digit.
  static constexpr float TurnSeconds = 0.3f;
  static constexpr float FlickSeconds = 0.2f;

  static constexpr float MeanReaction() { return (ReactionMin + ReactionMax) / 2; }
};
