// The three-tool switcher.
#include "game/roles/RoleWeapon.h"

// Looks the tools up by child name once and starts with the found ones hidden. A missing child
// gets no entry and Show passes over it, so switching to such a tool hides the old one and shows
// nothing.
void RoleWeapon::OnCreate() {
  const std::pair<EWeaponType, const char*> tools[] = {
      {EWeaponType::Flamethrower, "Flamethrower"}, {EWeaponType::AXE, "TT"}, {EWeaponType::Diamond, "钻石"}};
  for (auto [type, name] : tools)
    if (platform::Transform* tool = GetTransform().Find(name)) weaponDict[type] = &tool->GetSceneObject();
  HideAllWeapon();
}

void RoleWeapon::Show(EWeaponType type, bool shown) {
  auto it = weaponDict.find(type);
  if (it == weaponDict.end()) return;
  if (platform::SceneObject* tool = it->second.Get()) tool->SetActive(shown);
}

void RoleWeapon::SwitchWeapon(EWeaponType type) {
  if (type == currWeaponType) return;
  // The type starts as None, which has no entry, so the first switch hides nothing.
  Show(currWeaponType, false);
  currWeaponType = type;
  Show(type, true);
}

void RoleWeapon::HideAllWeapon() {
  for (auto& [type, tool] : weaponDict)
    if (platform::SceneObject* object = tool.Get()) object->SetActive(false);
}
