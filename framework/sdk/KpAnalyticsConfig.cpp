// Reading one analytics goal.
#include "framework/sdk/KpAnalyticsConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "framework/sdk/JsonText.h"

namespace qlFW::SDK {
namespace {

// Builds one goal from its JSON text; both members go through IntegerMember, which reads 5 and "5"
// alike.
int IntegerMember(const nlohmann::json& entry, const char* name) {
  std::optional<int> value = ParseInt(TextOf(entry.at(name)));
  if (!value) throw std::invalid_argument(std::string("the goal's ") + name + " is not an integer");
  return *value;
}

}  // namespace

KpAnalyticsConfig::KpAnalyticsConfig(std::string_view json) {
  // With exceptions off, malformed text yields a discarded value, which is no object, so it ends
  // in the same invalid_argument.
  nlohmann::json entry = nlohmann::json::parse(json, nullptr, false);
  if (!entry.is_object()) throw std::invalid_argument("an analytics goal is not a JSON object");
  if (entry.contains("strategy")) Strategy = IntegerMember(entry, "strategy");
  // Without "aims" the value stays 0, and IsPass already holds at the first count.
  if (entry.contains("aims")) Value = IntegerMember(entry, "aims");
}

}  // namespace qlFW::SDK
