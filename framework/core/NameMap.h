// A table keyed by event name that is searched with a string_view, so raising by a literal or a
// constant allocates nothing.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace qlFW {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <class V>
using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

}  // namespace qlFW
