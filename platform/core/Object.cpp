// Object identity and liveness.
#include "platform/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>

namespace platform {
namespace {
// Gives each object a process-wide id, counted from 1, and a shared life block that outlasts it;
// the destructor clears that block, so handles read empty instead of following a freed pointer.
std::atomic<uint64_t> nextObjectId{1};
}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(nextObjectId.fetch_add(1)) { life_->object = this; }

Object::~Object() {
  life_->alive = false;
  life_->object = nullptr;
}

std::string DescribeEmptyRef(const std::type_info& target, bool wasSet) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(target.name(), nullptr, nullptr, &status);
  // Falls back to the mangled name when demangling fails.
  std::string type = status == 0 && demangled ? demangled : target.name();
  std::free(demangled);
  return "Ref<" + type + "> dereferenced " +
         (wasSet ? std::string("after its target was destroyed") : std::string("without a target"));
}

}  // namespace platform
