// The generator's JSON layout.
#include "tools/contentgen/Json.h"

#include <cmath>
#include <cstdio>

namespace contentgen {
namespace {

// Serialises JSON by recursion in a compact layout: Write sends floats to WriteNumber, puts arrays
// without objects on one line and spreads the rest over indented lines. Nested arrays count as
// flat too, so a list of [time, pose] pairs stays on one line.
bool IsFlat(const Json& v) {
  if (!v.is_array()) return false;
  for (const Json& item : v)
    if (item.is_object() || (item.is_array() && !IsFlat(item))) return false;
  return true;
}

// Whole values lose their decimal point, so 2.0 is written as 2; 0.25 is printed as 0.2500 and
// trimmed to 0.25.
void WriteNumber(std::string& out, double v) {
  v = Round4(v);
  if (v == std::floor(v) && std::fabs(v) < 1e9) {
    out += std::to_string(static_cast<long long>(v));
    return;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", v);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  out += text;
}

void Write(std::string& out, const Json& v, int indent) {
  if (v.is_number_float()) return WriteNumber(out, v.get<double>());
  if (v.is_array() && IsFlat(v)) {
    out += '[';
    bool first = true;
    for (const Json& item : v) {
      if (!first) out += ", ";
      first = false;
      Write(out, item, indent);
    }
    out += ']';
    return;
  }
  std::string pad(static_cast<size_t>(indent + 1), ' ');
  std::string closePad(static_cast<size_t>(indent), ' ');
  if (v.is_array()) {
    out += "[\n";
    for (size_t i = 0; i < v.size(); ++i) {
      out += pad;
      Write(out, v[i], indent + 1);
      out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += closePad + ']';
    return;
  }
  if (v.is_object() && !v.empty()) {
    out += "{\n";
    size_t i = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++i) {
      out += pad + Json(it.key()).dump() + ": ";
      Write(out, it.value(), indent + 1);
      out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += closePad + '}';
    return;
  }
  // Integers, strings, booleans, null and the empty object end up here.
  out += v.dump();
}

}  // namespace

// 1.23456 becomes 1.2346. -0.00001 rounds to minus zero, which the comparison turns into plain
// zero.
double Round4(double v) {
  double r = std::round(v * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;
}

const Json& Member(const Json& object, const char* key) {
  // Static, so the reference returned for a missing member stays valid.
  static const Json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}

std::string WriteJson(const Json& value) {
  std::string out;
  Write(out, value, 0);
  out += '\n';
  return out;
}

}  // namespace contentgen
