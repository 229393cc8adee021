// The role model's states, tools and flames.
#include "game/roles/RoleAnimator.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

using platform::SceneObject;

namespace {

// The skeleton's right hand, where the hand-held tools and the flamethrower's flames sit.
constexpr const char* kHand =
    "TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT R Clavicle/TT R UpperArm/TT R Forearm/TT R Hand/";
// Relative to the hand. Both paths end in a slash because object names are appended directly.
constexpr const char* kFlames = "Ctrl_007/Bone003/Bone004/Effect/";

// Where a tool sits in the model: `name` is looked up below the hand when inHand is set, otherwise
// directly below the model root. AXE becomes kHand + "Axe", LockPick just "LockPick".
struct Mount {
  EWeaponType type;
  bool inHand;
  const char* name;
};
// The names must match the model's objects character for character, as OnCreate finds the tools by
// them.
constexpr Mount kMounts[] = {
    {EWeaponType::Flamethrower, false, "Flamethrower"},
    {EWeaponType::AXE, true, "Axe"},
    {EWeaponType::Hammer, true, "Hammer"},
    {EWeaponType::LockPick, false, "LockPick"},
    {EWeaponType::IPad, true, "IPad"},
    {EWeaponType::Diamond, false, "钻石"},
};

// An empty reference is skipped, so a model lacking a part still works with the others.
void SetShown(const platform::Ref<SceneObject>& part, bool shown) {
  if (SceneObject* object = part.Get()) object->SetActive(shown);
}

}  // namespace

void RoleAnimator::OnCreate() {
  roleAnimator = GetComponent<platform::Animator>();
  // The controller may sit on a child, even a switched-off one.
  if (!roleAnimator) roleAnimator = GetSceneObject().GetComponentInChildren<platform::Animator>(true);
  platform::Animator* animator = roleAnimator.Get();
  if (!animator) {
    platform::Log::Error("role model '" + GetSceneObject().Name() + "' has no animation controller");
    // Leaves the tool map and flames empty, which turns the later calls into no-ops.
    return;
  }
  modleTransform = &animator->GetTransform();
  auto find = [&](const std::string& path) -> SceneObject* {
    platform::Transform* part = animator->GetTransform().Find(path);
    if (!part) platform::Log::Error("role model '" + animator->GetSceneObject().Name() + "' has no '" + path + "'");
    // A missing part is logged and stored as an empty reference; the search goes on with the rest.
    return part ? &part->GetSceneObject() : nullptr;
  };
  for (const Mount& mount : kMounts) weaponDict[mount.type] = find(std::string(mount.inHand ? kHand : "") + mount.name);
  goFireEffect_big = find(std::string(kHand) + kFlames + "Effects_fire1");
  goFireEffect_small = find(std::string(kHand) + kFlames + "Effects_fire1_1");
  // Whatever the model's template left visible, the role starts empty-handed and without fire.
  HideAllWeapon();
  HideAllEffect();
}

void RoleAnimator::CrossFade(const std::string& state, float duration) {
  platform::Animator* animator = roleAnimator.Get();
  if (!animator) return;
  // A restart goes through Play and ignores `duration`.
  if (animator->CurrentStateName() == state)
    animator->Play(state);
  else
    animator->CrossFade(state, duration);
}

void RoleAnimator::SetSpeed(int value) {
  if (platform::Animator* animator = roleAnimator.Get()) animator->speed = static_cast<float>(value);
}

void RoleAnimator::SwitchWeapon(EWeaponType type) {
  if (type == EWeaponType::None) {
    HideAllWeapon();
    return;
  }
  // Hidden before the new tool is shown, so asking for the same type again leaves it visible. The
  // initial None has no entry, and find, unlike operator[], does not add one.
  if (auto shown = weaponDict.find(weaponType); shown != weaponDict.end()) SetShown(shown->second, false);
  weaponType = type;
  if (auto tool = weaponDict.find(type); tool != weaponDict.end()) SetShown(tool->second, true);
}

void RoleAnimator::ShowFire(bool value) {
  // One flame replaces the other; HideAllEffect is the call for no fire at all.
  SetShown(goFireEffect_big, value);
  SetShown(goFireEffect_small, !value);
}

void RoleAnimator::HideAllWeapon() {
  // weaponType is left alone, so WeaponType() still answers the tool shown last.
  for (auto& [type, tool] : weaponDict) SetShown(tool, false);
}

void RoleAnimator::HideAllEffect() {
  SetShown(goFireEffect_big, false);
  SetShown(goFireEffect_small, false);
}
