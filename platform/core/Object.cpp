// Object identity and liveness.
#include "platform/core/Object.h"

#include <atomic>

namespace platform {
namespace {
// Gives each Object a unique id, counting from 1, and ends its shared life record when it is
// destroyed.
std::atomic<uint64_t> nextObjectId{1};
}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(nextObjectId.fetch_add(1)) { life_->object = this; }

Object::~Object() {
  life_->alive = false;
  life_->object = nullptr;
}

}  // namespace platform
