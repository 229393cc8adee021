// The level's track: on every new game it stretches both roads to the length the level's doors
// need, builds each door twice (one copy per road), moves the end platform behind the roads and
// tells the level model which door the player faces; it advances that door when the player
// breaks one, and opens every remaining door once a role stands on the end platform.
#pragma once
#include <memory>
#include <vector>

#include "framework/core/EventSubscriptions.h"
#include "game/config/DoorConfigData.h"
#include "game/track/LevelRoad.h"

class LevelRoadMgr : public platform::Component {
 public:
  static platform::Ref<LevelRoadMgr> Instance;

  platform::Ref<platform::Transform> endPlatformPoint;  // "EndPlatform/EndPos": where the winner stands

  // The door the player faces; nullptr once it has passed the last one.
  std::shared_ptr<const DoorConfigData> GetCurrDoorConfig() const;

  // Every door object of the level: the player's copy, then the rival's, door after door.
  const std::vector<platform::Ref<platform::SceneObject>>& Doors() const { return doorList; }
  int CurrDoorIndex() const { return currDoorIndex; }

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  void OnLevelNewGame();
  void OnLevelBreakDoor();
  void OnLevelArrivedEndPos();
  void BuildRoads(int doorCount);
  void CreateDoors();
  platform::SceneObject* CreateDoor(const DoorConfigData& cfg, platform::Transform* parent, float z, ETeam team);
  void ClearDoors();

  platform::Ref<LevelRoad> playerRoad;
  platform::Ref<LevelRoad> npcRoad;
  platform::Ref<platform::Transform> endPlatform;
  float endPlatformHalfLength = 0;
  platform::Ref<platform::Transform> playerDoorParent;
  platform::Ref<platform::Transform> npcDoorParent;
  platform::Ref<platform::SceneObject> goDiamond;
  std::vector<platform::Ref<platform::SceneObject>> doorList;
  std::vector<std::shared_ptr<const DoorConfigData>> doorDataList;
  int currDoorIndex = 0;
  qlFW::EventSubscriptions subscriptions;
};
