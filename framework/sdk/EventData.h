// The parameters of one analytics event: name -> text, in name order.
#pragma once
#include <map>
#include <string>

namespace qlFW::SDK {

using EventData = std::map<std::string, std::string>;

}  // namespace qlFW::SDK
