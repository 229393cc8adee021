// The key of a hub event: a value of any enumeration. Keys of different enumerations never
// match, even when they share a number.
#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeindex>

namespace qlFW {

class EventKey {
 public:
  template <class E>
  requires std::is_enum_v<E> EventKey(E value)  // NOLINT: implicit so any enumeration value is a key
      : type_(typeid(E)), value_(static_cast<int64_t>(value)) {}

  bool operator==(const EventKey&) const = default;
  size_t Hash() const { return type_.hash_code() * 31 + std::hash<int64_t>{}(value_); }

 private:
  std::type_index type_;
  int64_t value_;
};

struct EventKeyHash {
  size_t operator()(const EventKey& key) const { return key.Hash(); }
};

}  // namespace qlFW
