// Body integration, sweep-and-prune over the colliders' bounds, and the reports of new contacts.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

PhysicsWorld::PhysicsWorld(Engine& engine) {
  engine.AddStage(FrameStage::PhysicsStep, kStageOrder, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Service<PhysicsWorld>(); }

void PhysicsWorld::Register(Collider& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  std::erase(colliders_, &collider);
  uint64_t id = collider.InstanceId();
  std::erase_if(touching_, [id](const PairKey& k) { return k.first == id || k.second == id; });
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) { std::erase(bodies_, &body); }

void PhysicsWorld::Step(float dt) {
  MoveBodies(dt);
  std::vector<NewContact> contacts = FindNewContacts();
  for (const NewContact& c : contacts) Report(c);
}

// ---- bodies --------------------------------------------------------------------------------

void PhysicsWorld::MoveBodies(float dt) {
  for (Rigidbody* body : bodies_) {
    body->Integrate(dt, gravity);
    if (ground.enabled && !body->isKinematic) RestOnGround(*body);
  }
}

// The body's lowest point is that of the colliders on its own object, or its origin.
void PhysicsWorld::RestOnGround(Rigidbody& body) {
  Transform& t = body.GetTransform();
  Vector3 position = t.Position();
  float lowest = position.y;
  for (Collider* c : body.GetSceneObject().GetComponents<Collider>())
    if (c->IsActiveAndEnabled()) lowest = std::min(lowest, BoundsOf(c->ComputeWorldShape()).min.y);
  if (lowest >= ground.height) return;
  position.y += ground.height - lowest;
  t.SetPosition(position);
  Vector3& v = body.velocity;
  v.y = std::max(v.y, 0.0f);
  float keep = std::max(0.0f, 1.0f - ground.friction * Time::FixedDeltaTime());
  v.x *= keep;
  v.z *= keep;
}

// ---- contacts ------------------------------------------------------------------------------

namespace {

float Along(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The axis along which the bounds' centres spread most: sweeping along it leaves the fewest
// pairs to test (the roads run along z, the two lanes sit side by side along x).
int WidestAxis(const std::vector<Aabb>& bounds) {
  Vector3 sum, sumSq;
  for (const Aabb& b : bounds) {
    Vector3 c = (b.min + b.max) * 0.5f;
    sum += c;
    sumSq += Vector3::Scale(c, c);
  }
  float n = bounds.empty() ? 1.0f : static_cast<float>(bounds.size());
  Vector3 spread = sumSq / n - Vector3::Scale(sum / n, sum / n);
  return spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
}

}  // namespace

std::vector<PhysicsWorld::NewContact> PhysicsWorld::FindNewContacts() {
  shapes_.clear();
  bounds_.clear();
  for (Collider* c : colliders_) {
    shapes_.push_back(c->ComputeWorldShape());
    bounds_.push_back(BoundsOf(shapes_.back()));
  }
  int axis = WidestAxis(bounds_);
  sweep_.resize(colliders_.size());
  for (size_t i = 0; i < sweep_.size(); ++i) sweep_[i] = i;
  std::sort(sweep_.begin(), sweep_.end(), [&](size_t a, size_t b) {
    float am = Along(bounds_[a].min, axis), bm = Along(bounds_[b].min, axis);
    return am != bm ? am < bm : a < b;
  });

  nowTouching_.clear();
  std::vector<NewContact> found;
  for (size_t s = 0; s < sweep_.size(); ++s) {
    size_t i = sweep_[s];
    float reach = Along(bounds_[i].max, axis);
    for (size_t u = s + 1; u < sweep_.size() && Along(bounds_[sweep_[u]].min, axis) <= reach; ++u)
      TestPair(i, sweep_[u], found);
  }
  touching_.swap(nowTouching_);
  // Report in the order the colliders joined, whatever their places.
  std::sort(found.begin(), found.end(), [](const NewContact& x, const NewContact& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
  });
  return found;
}

void PhysicsWorld::TestPair(size_t i, size_t j, std::vector<NewContact>& found) {
  Collider* a = colliders_[i];
  Collider* b = colliders_[j];
  if (!a->isTrigger && !b->isTrigger) return;
  if (&a->GetSceneObject() == &b->GetSceneObject()) return;
  if (!bounds_[i].Overlaps(bounds_[j]) || !Overlap(shapes_[i], shapes_[j])) return;
  PairKey key{std::min(a->InstanceId(), b->InstanceId()), std::max(a->InstanceId(), b->InstanceId())};
  nowTouching_.insert(key);
  if (touching_.contains(key)) return;
  if (i > j) std::swap(i, j);
  found.push_back({i, j, colliders_[i], colliders_[j]});
}

namespace {
// Hooks may switch things off or destroy them on the way: walk handles, check each before use.
void NotifySide(Collider& self, const Ref<Collider>& other) {
  SceneObject& object = self.GetSceneObject();
  std::vector<Ref<Component>> components;
  for (size_t i = 1; i < object.ComponentCount(); ++i)
    components.emplace_back(object.ComponentAt(i));  // 0: the transform
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    Collider* o = other.Get();
    if (!o) return;
    if (!c || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
    Log::Guarded("OnTriggerContact", [&] { ComponentHooks::TriggerContact(*c, *o); });
  }
}
}  // namespace

// The contact stands once found: a side is still told when the other side's hooks switched its
// collider off, but not once either collider is gone.
void PhysicsWorld::Report(const NewContact& contact) {
  Collider* a = contact.a.Get();
  Collider* b = contact.b.Get();
  if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return;
  NotifySide(*a, contact.b);
  if ((b = contact.b.Get()) && contact.a) NotifySide(*b, contact.a);
}

}  // namespace platform
