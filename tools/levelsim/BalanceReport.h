// The balance report: one row per level with the rival's finishing time (fastest, mean and
// slowest thinking), the good and the slow player's times and the verdict, then one row per
// door type with the times spent at it; as Markdown tables.
#pragma once
#include <string>
#include <vector>

#include "RaceModel.h"
#include "game/config/LevelConfigData.h"

struct LevelBalance {
  std::shared_ptr<const LevelConfigData> level;
  std::optional<LevelTimes> times;
  std::string problem;

  bool Winnable() const { return times && times->good < times->rival.min; }
  bool LostByDawdling() const { return times && times->slow > times->rival.max; }
  bool Balanced() const { return Winnable() && LostByDawdling(); }
};

std::string LevelTableMarkdown(const std::vector<LevelBalance>& levels);
std::string DoorTableMarkdown(const RaceModel& model, const DoorConfigDataMgr& doors);
