// Building and running the level's track.
#include "game/track/LevelRoadMgr.h"

#include <algorithm>
#include <string>

#include "framework/res/TemplateHolder.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/model/EventDefine.h"
#include "game/model/LevelModel.h"
#include "game/model/SimpleConfig.h"
#include "game/track/DoorBase.h"
#include "game/track/RoadHelper.h"
#include "platform/core/Log.h"

using platform::Action;
using platform::SceneObject;
using platform::Transform;

platform::Ref<LevelRoadMgr> LevelRoadMgr::Instance;

namespace {

Transform* FindPart(const platform::Component& root, const char* path) {
  Transform* part = root.GetTransform().Find(path);
  if (!part) platform::Log::Error(std::string("track: no child '") + path + "'");
  return part;
}

// FindPart already logs a missing child, so the message here is kept for a child that exists but
// lacks the component: one fault, one log line.
template <class T>
T* FindPartComponent(const platform::Component& root, const char* path) {
  Transform* part = FindPart(root, path);
  T* component = part ? part->GetSceneObject().GetComponent<T>() : nullptr;
  if (part && !component) platform::Log::Error(std::string("track: the child '") + path + "' has no road");
  return component;
}

}  // namespace

void LevelRoadMgr::OnCreate() {
  Instance = this;
  subscriptions.On(EventDefine::LevelNewGameEvent, Action<>(this, &LevelRoadMgr::OnLevelNewGame));
  subscriptions.On(EventDefine::LevelBreakDoorEvent, Action<>(this, &LevelRoadMgr::OnLevelBreakDoor));
  subscriptions.On(EventDefine::LevelArrivedEndPosEvent, Action<>(this, &LevelRoadMgr::OnLevelArrivedEndPos));
  playerRoad = FindPartComponent<LevelRoad>(*this, "PlayerRoad");
  npcRoad = FindPartComponent<LevelRoad>(*this, "NpcRoad");
  endPlatform = FindPart(*this, "EndPlatform");
  endPlatformPoint = FindPart(*this, "EndPlatform/EndPos");
  // The cube's z scale is taken as its length, so a scale of 10 gives 5; without the cube the half
  // length stays 0.
  if (Transform* cube = FindPart(*this, "EndPlatform/EndCube")) endPlatformHalfLength = cube->LocalScale().z * 0.5f;
  playerDoorParent = FindPart(*this, "PlayerDoors");
  npcDoorParent = FindPart(*this, "NpcDoors");
  if (Transform* diamond = FindPart(*this, "EndPlatform/Diamond")) goDiamond = &diamond->GetSceneObject();
}

// Once the last door is broken the index equals the list's size and the result is nullptr, as it
// is for a level without doors.
std::shared_ptr<const DoorConfigData> LevelRoadMgr::GetCurrDoorConfig() const {
  return currDoorIndex < static_cast<int>(doorDataList.size()) ? doorDataList[currDoorIndex] : nullptr;
}

// CreateDoors must run first: the road length depends on how many doors were really built, not on
// how many the level lists.
void LevelRoadMgr::OnLevelNewGame() {
  CreateDoors();
  BuildRoads(static_cast<int>(doorDataList.size()));
  if (SceneObject* diamond = goDiamond.Get()) diamond->SetActive(true);
  LevelModel& model = LevelModel::Instance();
  if (!doorDataList.empty()) model.CurrDoorCfg = doorDataList[currDoorIndex];
  model.DoorIndex = 0;
}

// The main section ends exactly at the last door.
void LevelRoadMgr::BuildRoads(int doorCount) {
  const TuningValues tuning = SimpleConfig::Current();
  // With a first section of 20, a spacing of 10 and three doors this gives 20 + 10 * 2 = 40,
  // matching doors at 20, 30 and 40. With no doors, max keeps the length at 20 instead of letting
  // it shrink to 10.
  float mainLength = tuning.FirstSectionLength + tuning.DoorSpcing * static_cast<float>(std::max(0, doorCount - 1));
  for (LevelRoad* road : {playerRoad.Get(), npcRoad.Get()})
    if (road) road->RebuildRoad(tuning.RoadStartLength, mainLength, tuning.RoadEndLength);
  // The half length makes a platform centred on its origin begin where the end section stops: 40 +
  // 10 + 5 puts it at 55.
  if (Transform* platform = endPlatform.Get())
    RoadHelper::SetLocalZ(*platform, mainLength + tuning.RoadEndLength + endPlatformHalfLength);
}

// A door without a config or a template is logged and left out; the others still make a
// playable level.
void LevelRoadMgr::CreateDoors() {
  // Clearing comes before the level check, so a missing level leaves an empty track and not the
  // previous level's doors.
  ClearDoors();
  const LevelModel& model = LevelModel::Instance();
  const auto& level = model.CurLevelConfig();
  if (!level) return;
  const TuningValues tuning = SimpleConfig::Current();
  auto doorConfigs = GameConfig::Get<DoorConfigDataMgr>();
  float z = 0;
  for (size_t i = 0; i < level->Doors.size(); ++i) {
    const int id = level->Doors[i];
    const std::string where =
        "level " + std::to_string(level->Id) + ", door " + std::to_string(i + 1) + " (type " + std::to_string(id) + ")";
    auto cfg = doorConfigs ? doorConfigs->GetConfig(id) : nullptr;
    if (!cfg) {
      platform::Log::Error(where + ": no door config; the door is left out");
      continue;
    }
    // The position is only a proposal until both copies exist, so a door left out leaves no gap.
    // The first section's length goes to the first door built: if door 1 is skipped, door 2 takes
    // its place.
    float nextZ = z + (doorDataList.empty() ? tuning.FirstSectionLength : tuning.DoorSpcing);
    SceneObject* mine = CreateDoor(*cfg, playerDoorParent.Get(), nextZ, ETeam::Player);
    SceneObject* rivals = mine ? CreateDoor(*cfg, npcDoorParent.Get(), nextZ, ETeam::Npc) : nullptr;
    if (!mine || !rivals) {
      // Removes the player's copy when the rival's could not be made, so both roads keep the same
      // doors at the same positions.
      if (mine) mine->Destroy();
      platform::Log::Error(where + ": no door template '" + cfg->Res + "'; the door is left out");
      continue;
    }
    z = nextZ;
    doorDataList.push_back(cfg);
    // Both copies go in together, so doorList holds two entries for each one in doorDataList: the
    // doors of index i are at 2i and 2i + 1.
    doorList.push_back(mine);
    doorList.push_back(rivals);
  }
}

SceneObject* LevelRoadMgr::CreateDoor(const DoorConfigData& cfg, Transform* parent, float z, ETeam team) {
  qlFW::Res::TemplateHolder* holder = qlFW::Res::TemplateHolder::Instance();
  SceneObject* door = holder ? holder->CreateSceneObject(cfg.Res, parent) : nullptr;
  if (!door) return nullptr;
  door->GetTransform().SetLocalPosition({0, 0, z});
  // Must happen before the door's first frame, when DoorBase uses the team to choose between Hp
  // and NpcHp.
  if (DoorBase* base = door->GetComponent<DoorBase>()) base->teamType = team;
  return door;
}

void LevelRoadMgr::ClearDoors() {
  for (auto& door : doorList)
    if (SceneObject* object = door.Get()) object->Destroy();
  doorList.clear();
  doorDataList.clear();
  // The index belongs to the lists just emptied; OnLevelNewGame reads the first door through it.
  currDoorIndex = 0;
}

// Moves this class's index and the model's together, and clears the chosen weapon so that it does
// not carry over to the next door.
void LevelRoadMgr::OnLevelBreakDoor() {
  ++currDoorIndex;
  LevelModel& model = LevelModel::Instance();
  ++model.DoorIndex;
  model.SetCurrWeaponCfg(nullptr);
  // After the last door the model keeps that door's config, while GetCurrDoorConfig returns
  // nullptr.
  if (currDoorIndex < static_cast<int>(doorDataList.size())) model.CurrDoorCfg = doorDataList[currDoorIndex];
}

void LevelRoadMgr::OnLevelArrivedEndPos() {
  // Hidden rather than destroyed, because the next new game shows the same object again.
  if (SceneObject* diamond = goDiamond.Get()) diamond->SetActive(false);
  for (auto& door : doorList)
    if (SceneObject* object = door.Get())
      if (DoorBase* base = object->GetComponent<DoorBase>()) base->ForceOpenDoor();
}
