// JSON as the generator writes it: objects one member a line, lists of plain values on one line,
// numbers rounded to four decimals, so generated files stay small and diff well.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace contentgen {

using Json = nlohmann::ordered_json;

// A number rounded to four decimals (minus zero becomes zero).
double Round4(double v);
std::string WriteJson(const Json& value);
// The member `key` of an object, or null (an empty range) when it has none.
const Json& Member(const Json& object, const char* key);

}  // namespace contentgen
