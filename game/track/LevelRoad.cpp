// Laying out one road.
#include "game/track/LevelRoad.h"

#include "game/track/RoadHelper.h"
#include "platform/core/Log.h"

namespace {

// Finds the three sections once, logging a missing one, and lays out those it has whenever new
// lengths come in. Positions are section centres, so each lies half its own length from the edge
// where it begins.
template <class T>
T* FindSection(const platform::SceneObject& road, const char* kind) {
  T* section = road.GetComponentInChildren<T>(true);
  if (!section) platform::Log::Error("road '" + road.Name() + "' has no " + kind + " section");
  return section;
}

}  // namespace

void LevelRoad::OnCreate() {
  roadStart = FindSection<RoadStart>(GetSceneObject(), "start");
  roadMain = FindSection<RoadMain>(GetSceneObject(), "main");
  roadEnd = FindSection<RoadEnd>(GetSceneObject(), "end");
}

void LevelRoad::RebuildRoad(float startLength, float mainLength, float endLength) {
  if (RoadStart* start = roadStart.Get()) {
    start->SetLength(startLength);
    RoadHelper::SetLocalZ(start->GetTransform(), -startLength / 2);
  }
  if (RoadMain* main = roadMain.Get()) {
    main->SetLength(mainLength);
    RoadHelper::SetLocalZ(main->GetTransform(), mainLength / 2);
  }
  if (RoadEnd* end = roadEnd.Get()) {
    end->SetLength(endLength);
    // Lengths of 10, 50 and 20 put the centres at -5, 25 and 60, so the sections cover -10 to 0, 0
    // to 50 and 50 to 70.
    RoadHelper::SetLocalZ(end->GetTransform(), mainLength + endLength / 2);
  }
}
