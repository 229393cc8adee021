// Level results from the game's events and the roles' contacts.
#include "apps/doorrace/RaceRecorder.h"

#include <limits>

#include "game/config/DoorConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/model/EventDefine.h"
#include "game/model/LayerManager.h"
#include "game/model/LevelModel.h"
#include "game/roles/LevelRoleBaseV2.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

// Falls back to the number when the table or the entry is missing, so door 7 is then reported as
// "7".
std::string DoorName(int id) {
  auto doors = GameConfig::Get<DoorConfigDataMgr>();
  auto door = doors ? doors->GetConfig(id) : nullptr;
  return door ? door->Res : std::to_string(id);
}

// Null when the scene has no such object or the object lacks the role component; callers must
// check.
LevelRoleBaseV2* RoleOn(const char* name) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(name);
  return object ? object->GetComponent<LevelRoleBaseV2>() : nullptr;
}

// The road's end as the role's trigger meets it: the end-point object nearest the role's road.
float DistanceToEnd(const LevelRoleBaseV2& role) {
  platform::Vector3 at = role.GetTransform().Position();
  // Nearest is judged sideways on x, the distance along z. For a role at x 1.5, z 80 and ends at x
  // -2 and 2, z 100, the sides are 3.5 and 0.5, so the second end gives 20. A role past the end,
  // or no end point at all, gives 0.
  float best = std::numeric_limits<float>::max(), distance = 0;
  platform::Engine::Current().Scenes().ForEachObject(
      [&](platform::SceneObject& o) {
        if (!o.CompareTag(LayerManager::Tag_EndPoint)) return;
        platform::Vector3 end = o.GetTransform().Position();
        if (float side = std::abs(end.x - at.x); side < best) {
          best = side;
          distance = std::max(0.0f, end.z - at.z);
        }
      },
      false);
  return distance;
}

}  // namespace

// The delegates are members so that the same ones can be added and later removed. The two
// end-point delegates are not hooked up here but in Subscribe, once play starts and the roles can
// be looked up.
RaceRecorder::RaceRecorder()
    : newGame_([this] { OnNewGame(); }),
      play_([this] { OnPlay(); }),
      breakDoor_([this] { OnBreakDoor(); }),
      hitDoor_([this](EDoorType) { OnHitDoor(); }),
      playerEnd_([this] { OnEndPoint(true); }),
      npcEnd_([this] { OnEndPoint(false); }) {
  subscriptions_.On(EventDefine::LevelNewGameEvent, newGame_);
  subscriptions_.On(EventDefine::LevelGamePlayEvent, play_);
  subscriptions_.On(EventDefine::LevelBreakDoorEvent, breakDoor_);
  subscriptions_.On<EDoorType>(EventDefine::LevelHitDoorEvent, hitDoor_);
}

RaceRecorder::~RaceRecorder() {
  // A role that is already gone yields null and needs no removal.
  if (LevelRoleBaseV2* p = player_.Get()) p->OnHitEndPoint.Remove(playerEnd_);
  if (LevelRoleBaseV2* n = npc_.Get()) n->OnHitEndPoint.Remove(npcEnd_);
}

// Runs at every start of play; the tests keep a role that is still held from getting the handler
// twice, and look it up again once its reference is empty.
void RaceRecorder::Subscribe() {
  if (!player_)
    if (LevelRoleBaseV2* p = RoleOn("Player")) {
      player_ = p;
      p->OnHitEndPoint.Add(playerEnd_);
    }
  if (!npc_)
    if (LevelRoleBaseV2* n = RoleOn("Npc")) {
      npc_ = n;
      n->OnHitEndPoint.Add(npcEnd_);
    }
}

// AutoplaySession compares this count with the one at the last result to tell that the result
// panel was left.
void RaceRecorder::OnNewGame() { ++newGames_; }

void RaceRecorder::OnPlay() {
  Subscribe();
  const LevelModel& model = LevelModel::Instance();
  RaceResult result;
  result.levelIndex = model.LevelIndex;
  if (const auto& config = model.CurLevelConfig()) {
    result.configId = config->Id;
    for (int door : config->Doors) result.doors.push_back(DoorName(door));
  }
  running_ = result;
  startedAt_ = platform::Time::TimeSinceStart();
  // Negative means no door is being timed.
  doorAt_ = -1;
}

void RaceRecorder::OnHitDoor() { doorAt_ = platform::Time::TimeSinceStart(); }

void RaceRecorder::OnBreakDoor() {
  // A hit at 12.0 and a break at 13.5 add 1.5. A break without a hit adds nothing, so this list
  // can be shorter than doors.
  if (running_ && doorAt_ >= 0) running_->playerDoorSeconds.push_back(platform::Time::TimeSinceStart() - doorAt_);
  doorAt_ = -1;
}

// The first contact decides the race; the other role is stopped where it stands.
void RaceRecorder::OnEndPoint(bool player) {
  if (!running_) return;
  RaceResult result = *running_;
  // With running_ empty, the other role's later contact returns at the check above and cannot
  // overwrite the winner.
  running_.reset();
  result.playerWon = player;
  result.seconds = platform::Time::TimeSinceStart() - startedAt_;
  if (LevelRoleBaseV2* loser = (player ? npc_ : player_).Get()) result.behind = DistanceToEnd(*loser);
  decided_ = result;
}

std::optional<RaceResult> RaceRecorder::TakeResult() {
  std::optional<RaceResult> result = std::move(decided_);
  // A moved-from optional still counts as holding a value, so without this reset the next call
  // would report the level again.
  decided_.reset();
  return result;
}
