// The parameters of one named analytics event of the back ends: name -> text, in name order
// (the event log keeps its own, in the order given).
#pragma once
#include <map>
#include <string>

namespace qlFW::SDK {

using EventDataMap = std::map<std::string, std::string>;

}  // namespace qlFW::SDK
