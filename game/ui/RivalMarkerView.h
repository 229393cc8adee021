// The rival's marker on the level progress bar: each frame it stands along the bar at the share
// of its road the rival has run, measured as the player's fill is, so the two compare at a glance.
#pragma once
#include <optional>

#include "framework/ui/ViewBase.h"
#include "game/ui/RoadProgress.h"

class RivalMarkerView : public qlFW::ViewBase {
 public:
  static constexpr const char* kRunnerPath = "Npc";
  static constexpr const char* kRoadPath = "Track/NpcRoad";

 protected:
  void Init() override;
  void OnFrame() override;

 private:
  std::optional<RoadProgress> road;
};
