// Door hit points, the fire's ticks and the delayed hits.
#include "game/track/DoorBase.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/config/DoorConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/model/DoorKinds.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {
// Frame times are floats: thirty frames of 1/60 s must make a 0.5 s tick, not miss it by a hair.
constexpr float kTickTolerance = 1e-5f;
}  // namespace

void DoorBase::OnFirstFrame() {
  auto doors = GameConfig::Get<DoorConfigDataMgr>();
  currCfg = doors ? doors->GetConfig(doorType) : nullptr;
  if (!currCfg) {
    platform::Log::Error("door '" + GetSceneObject().Name() + "': no door config for door type " +
                         std::to_string(static_cast<int>(doorType)));
  } else {
    Hp = FullHp = static_cast<float>(teamType == ETeam::Player ? currCfg->Hp : currCfg->NpcHp);
  }
  Init();
}

void DoorBase::OnFrame() {
  if (Hp <= 0 || !isDotHurt) return;
  timer += platform::Time::DeltaTime();
  if (timer + kTickTolerance < interval) return;
  timer -= interval;
  Hp -= damage;
  OnDotHurt();
  if (Hp <= 0) {
    Hp = 0;
    OnDoorBreak.Invoke();
  }
}

void DoorBase::SetDotHurt(float intelval, float damage) {
  isDotHurt = true;
  timer = 0;
  interval = intelval;
  this->damage = damage;
}

void DoorBase::SetSingleHurt(float delay, float damage) { StartRoutine(SingleHurt(delay, damage)); }

platform::Routine DoorBase::SingleHurt(float delay, float damage) {
  co_await platform::WaitForSeconds{delay};
  TakeHit(damage);
}

// A hit landing on a broken door raises the break again; the role has stopped listening by then.
void DoorBase::TakeHit(float amount) {
  Hp -= amount;
  if (Hp > 0) return;
  Hp = 0;
  OnDoorBreak.Invoke();
}

void DoorBase::ReadFields(const platform::FieldReader& f) {
  std::vector<std::pair<std::string_view, EDoorType>> names;
  for (const DoorKind& kind : DoorKinds::All()) names.emplace_back(kind.name, kind.door);
  f.ReadNamed("doorType", doorType, names);
}
