// The screen of a running level: level number, progress bar with the player's knob and the
// rival's marker, diamonds, the player's label and the return button; and the door sequence: the
// weapon choice while the role runs to a door, the door's operation once a fitting tool is chosen
// at the door, the operation away when the door breaks and the weapon choice back 1 s later (not
// after the last door). When the rival reaches the end first, a line says so. Escape or P, or the
// window losing the focus, pauses the level.
#pragma once
#include "framework/core/EventSubscriptions.h"
#include "framework/ui/PanelBase.h"
#include "game/config/ConfigEnums.h"
#include "game/config/WeaponConfigData.h"
#include "game/model/EventDispatch.h"
#include "platform/routine/Routine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"

class DiamondView;
class FollowObjView;
class LevelOperationView;
class LevelWeaponView;

class LevelPanel : public qlFW::PanelBase, public platform::IKeyHandler {
 public:
  static constexpr float kWeaponBackSeconds = 1.0f;
  static constexpr const char* kPlayerSignPath = "Player/Sign";
  static constexpr const char* kRivalWinsPath = "RivalWins";
  static constexpr float kRivalWinsPopSeconds = 0.35f;

  void OnData(const qlFW::PanelArgs& args) override;
  void ReturnCallback();
  bool OnKey(platform::Key key) override;

  LevelOperationView* OperationView() const { return operationView.Get(); }
  LevelWeaponView* WeaponView() const { return weaponView.Get(); }
  DiamondView* Diamonds() const { return diamondView.Get(); }

 protected:
  void Init() override;
  void AddMultiLanguage() override;
  void RegisterEvent() override;
  void UnregisterEvent() override;
  void OnFrame() override;

 private:
  void OnLevelGrameProgress(ProgressPayload v);
  void OnLevelHitDoor(HitDoorPayload doorType);
  void OnLevelBreakDoor();
  void OnLevelWeaponChange(WeaponChangePayload weapon);
  void OnLevelGameLose();
  platform::Routine ShowWeaponLater();

  platform::Ref<LevelOperationView> operationView;
  platform::Ref<LevelWeaponView> weaponView;
  platform::Ref<DiamondView> diamondView;
  platform::Ref<platform::Slider> sliderProgress;
  platform::Ref<platform::Text> txtLevelId;
  bool isHitDoor = false;
  EDoorType currDoorType{};
  qlFW::EventSubscriptions subscriptions;
};
