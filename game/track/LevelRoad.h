// One road (the player's or the rival's): its start, main and end sections, stretched and laid
// end to end for a level, with z = 0 the starting line.
#pragma once
#include "game/track/RoadSections.h"

class LevelRoad : public platform::Component {
 public:
  // Start section behind the line, main section of `mainLength` ahead of it, end section after.
  void RebuildRoad(float startLength, float mainLength, float endLength);

 protected:
  void OnCreate() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  platform::Ref<RoadStart> roadStart;
  platform::Ref<RoadMain> roadMain;
  platform::Ref<RoadEnd> roadEnd;
};
