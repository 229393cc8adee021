// The tuning component's fields, as scene files name them.
#include "game/model/SimpleConfig.h"

platform::Ref<SimpleConfig> SimpleConfig::Instance;

// The level scene stays loaded for the whole run, so the component stays in it rather than
// moving to the persistent scene.
void SimpleConfig::OnCreate() { Instance = this; }

TuningValues SimpleConfig::Current() {
  if (const SimpleConfig* config = Instance.Get()) return *config;
  return {};
}

void SimpleConfig::ReadFields(const platform::FieldReader& fields) {
  fields.Read("ShowWinDiamondMax", ShowWinDiamondMax);
  fields.Read("AwardBase", AwardBase);
  fields.Read("AwardLevelStep", AwardLevelStep);
  fields.Read("AwardTopDoorBonus", AwardTopDoorBonus);
  fields.Read("RoadStartLength", RoadStartLength);
  fields.Read("RoadEndLength", RoadEndLength);
  fields.Read("FirstSectionLength", FirstSectionLength);
  fields.Read("DoorSpcing", DoorSpcing);
  fields.Read("NpcWaitMin", NpcWaitMin);
  fields.Read("NpcWaitMax", NpcWaitMax);
  fields.Read("SpeedUpSeconds", SpeedUpSeconds);
  fields.Read("SpeedUpMultiple", SpeedUpMultiple);
}
