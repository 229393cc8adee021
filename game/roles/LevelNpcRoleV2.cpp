// The rival at its doors.
#include "game/roles/LevelNpcRoleV2.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/config/GameConfig.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/model/OperationTimings.h"
#include "game/model/SimpleConfig.h"
#include "game/roles/RoleStates.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {
// An edited tool table can leave a door kind without its tool: the rival then breaks the door
// with its bare hands, on the same timers, rather than stand at it for ever.
std::shared_ptr<const WeaponConfigData> ToolFor(const DoorBase& door) {
  try {
    if (auto tools = GameConfig::Get<WeaponConfigDataMgr>()) return tools->GetConfig(door.doorType);
  } catch (const std::out_of_range& e) {
    platform::Log::Error("the rival's door kind " + std::to_string(static_cast<int>(door.doorType)) + " (" +
                         (door.currCfg ? door.currCfg->Res : std::string("no door config")) + "): " + e.what() +
                         "; it breaks the door with its bare hands");
  }
  return nullptr;
}
}  // namespace

void LevelNpcRoleV2::Setup() {
  roleTeam = ETeam::Npc;
  movePart = GetComponent<PlayerMovePart>();
  npcRandom = GetComponent<LevelNpcRandom>();
  fsm.AddState(StateBase::Create<IdelState>(*this));
  fsm.AddState(StateBase::Create<WalkState>(*this));
  fsm.AddState(StateBase::Create<NpcDoorwayState>(*this));
  fsm.AddState(StateBase::Create<AttackState>(*this));
  fsm.AddState(StateBase::Create<WinState>(*this));
  fsm.AddState(StateBase::Create<LoseState>(*this));
}

// On the first game the rival has no model yet and stays without a state until its start. Its
// thinking, hits and open wait of a level left half-way end here, or it would set off early.
void LevelNpcRoleV2::ResetLevel() {
  StopAllRoutines();
  doorIndex = 0;
  if (!roleAnimator) return;
  LevelRoleBaseV2::ResetLevel();
  fsm.ChangeState(EStateName::Idle);
}

void LevelNpcRoleV2::StartLevel() {
  if (LevelNpcRandom* picker = npcRandom.Get()) roleAnimator = picker->CurrRoleAnimator;
  fsm.ChangeState(EStateName::Walk);
}

void LevelNpcRoleV2::OnEndPoint() { fsm.ChangeState(EStateName::Win); }

void LevelNpcRoleV2::OnHitDoor() {
  fsm.ChangeState(EStateName::Doorway);
  StartRoutine(Think());
}

// The tool is the one for the door it stands at, which is the level's door of the same number
// whenever every door of the level could be built.
platform::Routine LevelNpcRoleV2::Think() {
  const TuningValues tuning = SimpleConfig::Current();
  co_await platform::WaitForSeconds{platform::Random::Range(tuning.NpcWaitMin, tuning.NpcWaitMax)};
  DoorBase* door = currDoor.Get();
  if (!door) co_return;
  currWeapon = ToolFor(*door);
  if (!currWeapon) {
    SetDamage();
    co_return;
  }
  if (RoleAnimator* animator = roleAnimator.Get()) animator->SwitchWeapon(currWeapon->weapon);
  RefreshState();
}

void LevelNpcRoleV2::SetDamage() {
  DoorBase* door = currDoor.Get();
  auto damage = CurrDamage();
  if (!door || !damage || damage->Damage <= 0) return;
  const int count = static_cast<int>(std::ceil(door->Hp / damage->Damage));
  switch (damage->DamageType) {
    case EDamageType::FireDot: SetFire(*door, *damage); break;
    case EDamageType::SingleBySpeed:
      StartRoutine(Hits(count, damage->Interval / OperationTimings::RivalTapSpeed, damage->Damage,
                        OperationTimings::RivalTapSpeed));
      break;
    case EDamageType::SignleByStrength: StartRoutine(Hits(count, damage->Interval, damage->Damage, 1)); break;
    case EDamageType::WaitForResult:
      Attack();
      StartRoutine(WaitForResult(count, damage->Interval, damage->Damage));
      break;
  }
}

platform::Routine LevelNpcRoleV2::Hits(int count, float interval, float damage, int speed) {
  if (RoleAnimator* animator = roleAnimator.Get()) animator->SetSpeed(speed);
  for (int i = 0; i < count; ++i) {
    if (RoleAnimator* animator = roleAnimator.Get(); animator && currWeapon) animator->CrossFade(currWeapon->Attack, 0);
    if (DoorBase* door = currDoor.Get()) door->SetSingleHurt(interval, damage);
    co_await platform::WaitForSeconds{interval};
    if (RoleAnimator* animator = roleAnimator.Get()) animator->Idle();
    co_await platform::WaitForSeconds{OperationTimings::RivalSwingPause};
  }
}

platform::Routine LevelNpcRoleV2::WaitForResult(int count, float interval, float damage) {
  for (int i = 0; i < count; ++i) {
    co_await platform::WaitForSeconds{interval};
    if (DoorBase* door = currDoor.Get()) door->SetSingleHurt(interval, damage);
  }
}

// No boost for the rival: it walks on.
void LevelNpcRoleV2::OnBreakDoor() {
  if (LeaveBrokenDoor(EStateName::Walk)) ++doorIndex;
}
