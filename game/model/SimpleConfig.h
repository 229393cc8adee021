// The tuning component: road lengths, door spacing, the rival's thinking time, the speed boost,
// the win panel's diamond cap and the road speeds of the two roles. The level scene carries one;
// its fields start at the tuning defaults and the scene may set others.
#pragma once
#include "game/config/TuningDefaults.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Component.h"

class SimpleConfig : public platform::Component {
 public:
  // The one created last, while it lives.
  static platform::Ref<SimpleConfig> Instance;

  int ShowWinDiamondMax = TuningDefaults::ShowWinDiamondMax;
  float RoadStartLength = TuningDefaults::RoadStartLength;
  float RoadEndLength = TuningDefaults::RoadEndLength;
  float FirstSectionLength = TuningDefaults::FirstSectionLength;
  float DoorSpcing = TuningDefaults::DoorSpcing;
  float NpcWaitMin = TuningDefaults::NpcWaitMin;
  float NpcWaitMax = TuningDefaults::NpcWaitMax;
  float SpeedUpSeconds = TuningDefaults::SpeedUpSeconds;
  float SpeedUpMultiple = TuningDefaults::SpeedUpMultiple;
  float PlayerMoveSpeed = TuningDefaults::PlayerMoveSpeed;
  float NpcMoveSpeed = TuningDefaults::NpcMoveSpeed;

  void ReadFields(const platform::FieldReader& fields);

 protected:
  void OnCreate() override;
};
