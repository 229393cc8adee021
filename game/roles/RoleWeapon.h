// An older tool switcher with three tools (flamethrower, axe, diamond) as direct children; the
// role animator took its place, and scenes may still carry it.
#pragma once
#include <map>

#include "game/config/ConfigEnums.h"
#include "platform/core/Component.h"

class RoleWeapon : public platform::Component {
 public:
  // Showing the tool already shown does nothing.
  void SwitchWeapon(EWeaponType type);
  void HideAllWeapon();
  EWeaponType CurrWeaponType() const { return currWeaponType; }

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  void Show(EWeaponType type, bool shown);

  std::map<EWeaponType, platform::Ref<platform::SceneObject>> weaponDict;
  EWeaponType currWeaponType = EWeaponType::None;
};
