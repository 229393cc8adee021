// What the web build's C++ library (emscripten 3.1.6's libc++) lacks of C++20 and the code uses,
// included into every web source by the build: std::bit_cast, and std::from_chars and
// std::to_chars for floating point (it has them for integers only). The readers give the
// standard's answers for the general format over the C library's reader (the page runs in the "C"
// locale): no leading blank or plus sign, a hexadecimal prefix read as its "0", a value out of
// range left unchanged. The writer gives the shortest text that reads back as the same value.
#pragma once
#ifdef __cplusplus
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {
namespace web_float_chars {

template <class T>
from_chars_result Read(const char* first, const char* last, T& value) {
  const char* start = first;
  if (start != last && *start == '-') ++start;
  if (start == last || !(std::isdigit(static_cast<unsigned char>(*start)) || *start == '.' || *start == 'i' ||
                         *start == 'I' || *start == 'n' || *start == 'N'))
    return {first, errc::invalid_argument};
  // Hexadecimal is a format of its own; in the general format "0x1" reads as 0.
  if (last - start >= 2 && start[0] == '0' && (start[1] == 'x' || start[1] == 'X')) last = start + 1;
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const long double read = std::strtold(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  const T result = static_cast<T>(read);
  if (errno == ERANGE || (std::isinf(result) && !std::isinf(read)) || (read != 0 && result == 0))
    return {stop, errc::result_out_of_range};
  value = result;
  return {stop, errc{}};
}

template <class T>
to_chars_result Write(char* first, char* last, T value) {
  char text[64];
  int length = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (static_cast<T>(std::strtod(text, nullptr)) == value || std::isnan(value)) break;
  }
  if (length <= 0 || length > last - first) return {last, errc::value_too_large};
  std::memcpy(first, text, static_cast<size_t>(length));
  return {first + length, errc{}};
}

}  // namespace web_float_chars

#ifndef __cpp_lib_bit_cast
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

inline to_chars_result to_chars(char* first, char* last, double value) {
  return web_float_chars::Write(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return web_float_chars::Write(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return web_float_chars::Read(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return web_float_chars::Read(first, last, value);
}

}  // namespace std
#endif
