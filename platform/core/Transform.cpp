// World pose computed through the parent chain, and hierarchy changes.
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

// Stores only the local pose and works out the world pose on each call by recursing through
// Parent, so there is no cached value to refresh but the cost grows with depth. World setters
// convert into the parent's space and store through the local setters, which report the change to
// derived transforms. Hierarchy changes move the owning pointer between the child lists of scene
// objects and the root list of a scene, because a node belongs to the list it stands in.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  Transform* parent = Parent();
  return parent ? parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order: the ancestors first, then this node's position,
// rotation and scale. With position x 1, scale 2 and no rotation or parent, world x 5 gives (5 -
// 1) / 2 = 2. An axis of scale 0 cannot be undone and yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* parent = Parent();
  Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
  p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
  auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

// The local position is already in the parent's space, so this node's own rotation and scale play
// no part.
Vector3 Transform::Position() const {
  Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  Transform* parent = Parent();
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * world : world);
}

// Multiplies the scales axis by axis and ignores rotation, so it is not exact for a rotated node
// under an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
  Transform* parent = Parent();
  return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Matrix4 Transform::LocalToWorldMatrix() const {
  Matrix4 local = Matrix4::TRS(localPosition_, localRotation_, localScale_);
  Transform* parent = Parent();
  return parent ? parent->LocalToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 delta, Space space) {
  // The delta is rotated but not scaled: a length of 1 moves one world unit whatever the scale.
  if (space == Space::Self) delta = Rotation() * delta;
  SetPosition(Position() + delta);
}

void Transform::Rotate(Vector3 eulerDelta, Space space) {
  Quaternion q = Quaternion::Euler(eulerDelta);
  // Multiplying on the right turns about the node's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  Vector3 dir = worldTarget - Position();
  // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
  if (dir.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::Parent() const {
  SceneObject* p = GetSceneObject().parent_;
  return p ? p->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject& self = GetSceneObject();
  if (parent == Parent()) return;
  // A cycle would also make each walk up the parents endless.
  for (const Transform* t = parent; t; t = t->Parent())
    if (t == this) return;  // a transform cannot hang under itself

  // Pose and active state depend on the old ancestors, so they are read before the object is
  // detached.
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  bool wasActive = self.ActiveInHierarchy();

  std::unique_ptr<SceneObject> owned;
  // Read before detaching too, since GetScene climbs through parent_; an object that becomes a
  // root stays in this scene.
  Scene* scene = self.GetScene();
  if (self.parent_)
    owned = self.parent_->DetachChild(&self);
  else if (self.scene_)
    owned = self.scene_->DetachRoot(&self);
  if (!owned) return;

  if (parent) {
    parent->GetSceneObject().children_.push_back(std::move(owned));
    self.parent_ = &parent->GetSceneObject();
  } else {
    (scene ? *scene : Engine::Current().Scenes().ActiveScene()).AddRoot(std::move(owned));
  }

  if (worldPositionStays) {
    SetRotation(worldRot);
    SetPosition(worldPos);
    // World scale 6 under a parent scale of 2 becomes local 3. Where the parent's scale is 0 the
    // world value is stored as it is.
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    auto div = [](float v, float s) { return s == 0 ? v : v / s; };
    localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                   div(worldScale.z, parentScale.z)};
  }
  OnParentChanged();
  // The scale above is written without its setter, and a kept local pose still means a new world
  // pose, so the change is reported here.
  Changed();
  bool nowActive = self.ActiveInHierarchy();
  // Comes last, so hooks see the final parent and pose. They run only if the move changed the
  // active state, as from an active parent to an inactive one.
  if (wasActive != nowActive && self.activeSelf_) self.PropagateActive(nowActive);
}

size_t Transform::ChildCount() const { return GetSceneObject().children_.size(); }

Transform* Transform::GetChild(size_t index) const {
  auto& kids = GetSceneObject().children_;
  return index < kids.size() ? kids[index]->transform_ : nullptr;
}

// Empty steps are skipped, so "a//b" equals "a/b" and an empty path returns this transform. Among
// children of the same name the first one is taken, with no return to a later one if the rest of
// the path fails. Inactive children are found too.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty()) continue;
    const Transform* next = nullptr;
    for (auto& child : at->GetSceneObject().children_)
      if (child->Name() == step && !child->IsDestroying()) {
        next = child->transform_;
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::Root() const {
  const Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->Parent())
    if (t == ancestor) return true;
  return false;
}

size_t Transform::GetSiblingIndex() const {
  SceneObject& self = GetSceneObject();
  if (self.parent_) {
    auto& kids = self.parent_->children_;
    for (size_t i = 0; i < kids.size(); ++i)
      if (kids[i].get() == &self) return i;
  } else if (self.scene_) {
    auto& roots = self.scene_->roots_;
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == &self) return i;
  }
  return 0;
}

// The index is the final place, clamped to the end of the list: moving A to 2 in A B C D leaves B
// C D after the erase, then B C A D.
void Transform::SetSiblingIndex(size_t index) {
  SceneObject& self = GetSceneObject();
  auto* list = self.parent_ ? &self.parent_->children_ : (self.scene_ ? &self.scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  size_t from = GetSiblingIndex();
  index = std::min(index, list->size() - 1);
  if (from == index) return;
  // The pointer is taken out first, so the erase removes an empty slot and does not destroy the
  // object.
  std::unique_ptr<SceneObject> moving = std::move((*list)[from]);
  list->erase(list->begin() + static_cast<long>(from));
  list->insert(list->begin() + static_cast<long>(index), std::move(moving));
  // The parent is the same, but derived transforms are told of the new order through this hook.
  OnParentChanged();
}

void Transform::SetAsLastSibling() {
  SceneObject& self = GetSceneObject();
  auto* list = self.parent_ ? &self.parent_->children_ : (self.scene_ ? &self.scene_->roots_ : nullptr);
  if (list && !list->empty()) SetSiblingIndex(list->size() - 1);
}

}  // namespace platform
