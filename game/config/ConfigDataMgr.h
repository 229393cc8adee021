// A typed config manager: records by Id, a later record of the same Id replacing the earlier;
// filled from the rows of its raw table through the record's Convert.
// ConfigDataMgrBase lets the GameConfig registry hold managers of every kind.
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "game/config/AbstractConfigData.h"

class ConfigDataMgrBase {
 public:
  virtual ~ConfigDataMgrBase() = default;
};

template <ConfigKey TKey, typename TValue>
requires IConfigData<TValue, TKey>
class ConfigDataMgr : public ConfigDataMgrBase {
 public:
  using ValuePtr = std::shared_ptr<const TValue>;

  int Count() const { return static_cast<int>(configDict.size()); }

  virtual void AddConfig(ValuePtr t) {
    const TKey id = t->Id;
    configDict[id] = std::move(t);
  }

  // Converts and stores the rows of a raw table, in the order given (the table's file order).
  virtual void AddConfig(const std::vector<std::shared_ptr<const typename TValue::Item>>& items) {
    for (const auto& item : items) AddConfig(TValue::Convert(*item));
  }

  // nullptr when absent.
  ValuePtr GetConfig(TKey id) const {
    auto it = configDict.find(id);
    return it == configDict.end() ? nullptr : it->second;
  }

  // A new list of every record, by ascending Id.
  std::vector<ValuePtr> GetAllConfig() const {
    std::vector<ValuePtr> all;
    all.reserve(configDict.size());
    for (const auto& entry : configDict) all.push_back(entry.second);
    std::stable_sort(all.begin(), all.end(), [](const ValuePtr& a, const ValuePtr& b) { return a->CompareTo(*b) < 0; });
    return all;
  }

 protected:
  std::map<TKey, ValuePtr> configDict;
};
