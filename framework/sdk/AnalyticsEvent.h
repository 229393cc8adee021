// One analytics event as the local back ends keep it: which service took it, what kind of event
// it is, its name and its parameters in the order they were given.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace qlFW::SDK {

// Parameters (or custom fields) in the order the caller built them; values are text.
using EventData = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
  std::string service;  // "social" or "analytics"
  std::string kind;     // "activation", "app_event", "design", "progression"
  std::string name;
  EventData parameters;
};

}  // namespace qlFW::SDK
