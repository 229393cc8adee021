// The tuning numbers in play: those of the level scene's tuning component, or their defaults
// where no scene carries one (the suites build levels without it).
#pragma once
#include "game/model/SimpleConfig.h"

struct Tuning {
  float RoadStartLength = TuningDefaults::RoadStartLength;
  float RoadEndLength = TuningDefaults::RoadEndLength;
  float FirstSectionLength = TuningDefaults::FirstSectionLength;
  float DoorSpcing = TuningDefaults::DoorSpcing;
  float NpcWaitMin = TuningDefaults::NpcWaitMin;
  float NpcWaitMax = TuningDefaults::NpcWaitMax;
  float SpeedUpSeconds = TuningDefaults::SpeedUpSeconds;
  float SpeedUpMultiple = TuningDefaults::SpeedUpMultiple;

  static Tuning Current() {
    Tuning t;
    if (const SimpleConfig* c = SimpleConfig::Instance.Get())
      t = {c->RoadStartLength, c->RoadEndLength, c->FirstSectionLength, c->DoorSpcing,
           c->NpcWaitMin,      c->NpcWaitMax,    c->SpeedUpSeconds,     c->SpeedUpMultiple};
    return t;
  }
};
