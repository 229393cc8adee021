// Reading the value given to a routine started by name: the exact type, or any number for a
// number parameter (a designer's 3 reaches a float parameter), or text for a string parameter.
#pragma once
#include <any>
#include <optional>
#include <string>
#include <type_traits>

namespace platform {

template <class T, class Number, class... More>
std::optional<T> RoutineNumberAs(const std::any& value) {
  if (const Number* n = std::any_cast<Number>(&value)) return static_cast<T>(*n);
  if constexpr (sizeof...(More) > 0)
    return RoutineNumberAs<T, More...>(value);
  else
    return std::nullopt;
}

template <class T>
std::optional<T> RoutineArgumentAs(const std::any& value) {
  if (const T* exact = std::any_cast<T>(&value)) return *exact;
  if constexpr (std::is_arithmetic_v<T>)
    return RoutineNumberAs<T, int, long, long long, unsigned, float, double>(value);
  if constexpr (std::is_same_v<T, std::string>)
    if (const char* const* text = std::any_cast<const char*>(&value)) return std::string(*text);
  return std::nullopt;
}

}  // namespace platform
