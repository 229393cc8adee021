// The base of the typed config records: an Id, by whose numeric value records are ordered
// (an enumeration by its underlying int), and the IConfigData requirement the managers check.
#pragma once
#include <concepts>
#include <type_traits>

template <typename TKey>
concept ConfigKey = std::is_integral_v<TKey> || std::is_enum_v<TKey>;

// A record with an Id of type TKey.
template <typename T, typename TKey>
concept IConfigData = requires(const T& record) {
  { record.Id } -> std::convertible_to<TKey>;
};

template <ConfigKey TKey>
struct AbstractConfigData {
  TKey Id{};

  // Negative, zero or positive as this record's Id is below, equal to or above the other's.
  int CompareTo(const AbstractConfigData& other) const {
    const auto mine = Numeric(Id), theirs = Numeric(other.Id);
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
  }

 protected:
  explicit AbstractConfigData(TKey id) : Id(id) {}

 private:
  static auto Numeric(TKey key) {
    if constexpr (std::is_enum_v<TKey>)
      return static_cast<std::underlying_type_t<TKey>>(key);
    else
      return key;
  }
};
