// The weapon choice: three tool buttons ("Item1".."Item3", icons "ItemN/Icon"), one of which opens
// the current door. It slides in like an operation and makes a new offer each time. A choice is
// written into the level model and announced; once the player's role stands at the door, the first
// fitting choice (or one already made) slides the view out. A tool that does not fit shakes its
// button red and says "Wrong tool!" on the line "Wrong" over the buttons. The keys 1, 2 and 3 pick
// the tools as the buttons do.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/core/EventSubscriptions.h"
#include "game/config/WeaponConfigData.h"
#include "game/ui/BaseOperation.h"
#include "platform/ui/Image.h"

class LevelWeaponView : public BaseOperation {
 public:
  static constexpr int kItems = 3;

  void OnBtnSelect(int index);
  bool CheckSelect() const;
  bool OnKey(platform::Key key) override;
  const std::vector<std::shared_ptr<const WeaponConfigData>>& WeaponList() const { return weaponList; }
  int SelectIndex() const { return selectIndex; }
  EDoorType CurrDoorType() const { return currDoorType; }

 protected:
  void Init() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;
  void OnReadyShow() override;

 private:
  void OnLevelHitDoor(EDoorType doorType);
  void CheckDoor();
  void ShowWrongTool(int index);

  std::vector<std::shared_ptr<const WeaponConfigData>> weaponList;
  EDoorType currDoorType{};
  int selectIndex = -1;
  std::array<platform::Ref<platform::Image>, kItems> imgList;
  std::array<platform::Ref<platform::Image>, kItems> slotList;
  std::array<float, kItems> itemRestX{};
  platform::Ref<platform::Text> txtWrong;
  bool isHitDoor = false;
  qlFW::EventSubscriptions subscriptions;
};
