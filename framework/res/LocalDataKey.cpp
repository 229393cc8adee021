// The preference key of a local data record: its class name with namespaces, joined by dots.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "framework/res/AbstractLocalData.h"

namespace qlFW::Res {

std::string LocalDataKey(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string_view name = status == 0 && plain ? plain.get() : type.name();
  std::string key;
  for (size_t i = 0; i < name.size(); ++i) {
    bool separator = name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':';
    key += separator ? '.' : name[i];
    if (separator) ++i;
  }
  return key;
}

}  // namespace qlFW::Res
