// The registry of the typed config managers, fetched by their class:
// GameConfig::Get<LevelConfigDataMgr>(). Init creates the empty managers; the game flow
// then fills them from the raw tables.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/config/ConfigDataMgr.h"

class GameConfig {
 public:
  // Creates and registers, replacing any earlier ones: levels, doors, damage rules, tools, outfits.
  static void Init();

  // The start-up's hand-over once the table files are read: Init, fill the managers from the
  // loaded raw tables (levels, doors, tools, damage rules, outfits), then release the raw tables. A
  // table that did not load, or whose values break the design rules, is logged with its row and
  // field and leaves its manager empty (a broken reference between tables empties them all); the
  // result says whether all of them were there and good, and `failedFiles` (when given) gets the
  // data-folder path of each table file at fault ("Config/LevelConfig.bytes").
  static bool InitFromTables(std::vector<std::string>* failedFiles = nullptr);

  // Registers a manager under its run-time class; a second one of a class replaces the first.
  template <ConfigKey TKey, typename TValue>
  static void RegConfigMgr(std::shared_ptr<ConfigDataMgr<TKey, TValue>> dataMgr) {
    const ConfigDataMgrBase& manager = *dataMgr;
    dataMgrDict[std::type_index(typeid(manager))] = std::move(dataMgr);
  }

  // The registered manager of class T, or nullptr.
  template <typename T>
  static std::shared_ptr<T> Get() {
    auto it = dataMgrDict.find(std::type_index(typeid(T)));
    return it == dataMgrDict.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }

 private:
  static inline std::map<std::type_index, std::shared_ptr<ConfigDataMgrBase>> dataMgrDict;
};
