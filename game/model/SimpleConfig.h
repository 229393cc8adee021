// The tuning component: road lengths, door spacing, the rival's thinking time, the speed boost,
// the win award and the win panel's diamond cap. The level scene carries one; its fields start at
// the tuning defaults and the scene may set others. The roles' road speeds are their movers' own.
#pragma once
#include "game/config/TuningDefaults.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Component.h"

struct TuningValues {
  int ShowWinDiamondMax = TuningDefaults::ShowWinDiamondMax;
  int AwardBase = TuningDefaults::AwardBase;
  int AwardLevelStep = TuningDefaults::AwardLevelStep;
  int AwardTopDoorBonus = TuningDefaults::AwardTopDoorBonus;
  float RoadStartLength = TuningDefaults::RoadStartLength;
  float RoadEndLength = TuningDefaults::RoadEndLength;
  float FirstSectionLength = TuningDefaults::FirstSectionLength;
  float DoorSpcing = TuningDefaults::DoorSpcing;
  float NpcWaitMin = TuningDefaults::NpcWaitMin;
  float NpcWaitMax = TuningDefaults::NpcWaitMax;
  float SpeedUpSeconds = TuningDefaults::SpeedUpSeconds;
  float SpeedUpMultiple = TuningDefaults::SpeedUpMultiple;
};

class SimpleConfig : public platform::Component, public TuningValues {
 public:
  // The one created last, while it lives.
  static platform::Ref<SimpleConfig> Instance;

  // The values of that one, or the defaults while none lives.
  static TuningValues Current();

  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnCreate() override;
};
