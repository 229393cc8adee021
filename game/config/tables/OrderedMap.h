// A map that remembers the order in which its keys first arrived, as the tables and the tool
// lookup walk their entries in that order. Replacing a value keeps the key's place.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename TKey, typename TValue, typename THash = std::hash<TKey>>
class OrderedMap {
 public:
  // False (and nothing changes) when the key is already present.
  bool TryAdd(const TKey& key, TValue value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, std::move(value));
    return added;
  }

  void Set(const TKey& key, TValue value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added)
      entries_.emplace_back(key, std::move(value));
    else
      entries_[it->second].second = std::move(value);
  }

  // nullptr when absent.
  const TValue* Find(const TKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  bool Contains(const TKey& key) const { return index_.contains(key); }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    values.reserve(entries_.size());
    for (const auto& entry : entries_) values.push_back(entry.second);
    return values;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<TKey, TValue>> entries_;
  std::unordered_map<TKey, std::size_t, THash> index_;
};
