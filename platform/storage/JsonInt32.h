// Whether a JSON number is a whole number that an Int32 holds: files from outside may carry
// bigger ones, which must not wrap around when read.
#pragma once
#include <cstdint>
#include <limits>

namespace platform {

template <class Json>
bool IsInt32(const Json& value) {
  if (value.is_number_unsigned()) return value.template get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
  if (!value.is_number_integer()) return false;
  int64_t n = value.template get<int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace platform
