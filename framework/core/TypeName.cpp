// Class names from run-time type information, demangled where the compiler mangles them.
#include "framework/core/TypeName.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace qlFW {
namespace {

// ClassNameOf turns run-time type information into a readable name in two steps: Demangle yields
// the qualified name, then StripNamespaces cuts it down to the class itself.
std::string Demangle(const char* name) {
#if defined(__GNUG__) || defined(__clang__)
  int status = 0;
  // The demangler returns a malloc-allocated buffer, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  if (status == 0 && plain) return plain.get();
  // A name that cannot be demangled is passed on as it is.
  return name;
#else
  // The other compilers write "class a::Name" or "struct a::Name".
  std::string_view text(name);
  for (std::string_view prefix : {"class ", "struct ", "enum "})
    if (text.starts_with(prefix)) return std::string(text.substr(prefix.size()));
  return std::string(text);
#endif
}

}  // namespace

std::string StripNamespaces(std::string_view qualifiedName) {
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < qualifiedName.size(); ++i) {
    char c = qualifiedName[i];
    if (c == '<' || c == '(')
      ++depth;
    else if (c == '>' || c == ')')
      --depth;
    else if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':')
      start = i + 2;
  }
  return std::string(qualifiedName.substr(start));
}

std::string ClassNameOf(const std::type_info& type) { return StripNamespaces(Demangle(type.name())); }

}  // namespace qlFW
