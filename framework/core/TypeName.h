// The plain name of a C++ class, without namespaces, as the framework names the scene objects
// of its managers ("TimerManager" for qlFW::TimerManager).
#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace qlFW {

// "a::b::Name<x::Y>" -> "Name<x::Y>": the namespaces of the class itself are dropped.
std::string StripNamespaces(std::string_view qualifiedName);
std::string ClassNameOf(const std::type_info& type);

template <class T>
const std::string& ClassName() {
  static const std::string name = ClassNameOf(typeid(T));
  return name;
}

}  // namespace qlFW
