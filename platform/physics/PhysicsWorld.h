// The engine's physics service: the enabled colliders and rigidbodies, and each physics step
// (after the components' step hooks) the bodies' integration and the trigger contacts.
//
// A contact is a pair of colliders on different objects that overlap, at least one of them a
// trigger. A contact is reported once, on the step it begins: every enabled component of each
// side's object gets its trigger-contact hook with the other side's collider. A pair that parts
// (or whose collider is switched off) and meets again is reported again.
#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Shapes.h"

namespace platform {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineService {
 public:
  // Stage order within the physics step, for systems that must run before or after it.
  static constexpr int kStageOrder = 0;

  // A horizontal plane that bodies rest on (off unless enabled).
  struct Ground {
    bool enabled = false;
    float height = 0;
    float friction = 4.0f;  // share of the sliding velocity lost per second
  };

  explicit PhysicsWorld(Engine& engine);

  static PhysicsWorld& Current();

  Vector3 gravity{0, -9.81f, 0};
  Ground ground;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  size_t ColliderCount() const { return colliders_.size(); }

  // One physics step of `dt` seconds; the engine calls it every fixed step.
  void Step(float dt);

 private:
  struct PairKey {
    uint64_t first, second;  // instance ids, lower first
    bool operator==(const PairKey&) const = default;
  };
  struct PairHash {
    size_t operator()(const PairKey& k) const {
      return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
  };
  struct NewContact {
    size_t first, second;  // indices into colliders_ at detection
    Ref<Collider> a, b;
  };

  void MoveBodies(float dt);
  void RestOnGround(Rigidbody& body);
  std::vector<NewContact> FindNewContacts();
  void TestPair(size_t i, size_t j, std::vector<NewContact>& found);
  void Report(const NewContact& contact);

  std::vector<Collider*> colliders_;  // enabled ones; each leaves in its disable hook
  std::vector<Rigidbody*> bodies_;
  std::unordered_set<PairKey, PairHash> touching_;  // pairs overlapping at the last step
  // Scratch kept between steps for its memory: this step's pairs, the placed shapes and their
  // bounds (parallel to colliders_), the collider indices in sweep order.
  std::unordered_set<PairKey, PairHash> nowTouching_;
  std::vector<WorldShape> shapes_;
  std::vector<Aabb> bounds_;
  std::vector<size_t> sweep_;
};

}  // namespace platform
