// Position, rotation and scale of a scene object relative to its parent, and the hierarchy seen
// from the transform side: parent, children in order, lookup by "a/b/c" path, re-parenting.
#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class Space { Self, World };

class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    Changed();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
  }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

  // Moves by `delta`, read in this transform's own axes (Self) or in world axes.
  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDelta, Space space = Space::Self);
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

  Transform* Parent() const;
  // Re-parents (nullptr: to the scene's roots). With worldPositionStays the world pose is kept,
  // otherwise the local pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const;
  Transform* GetChild(size_t index) const;
  // A descendant by its path of names, "a/b/c"; nullptr when any step is missing.
  Transform* Find(std::string_view path) const;
  Transform* Root() const;
  bool IsChildOf(const Transform* ancestor) const;
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 protected:
  bool TakesFrameHooks() const override { return false; }
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
  // Derived transforms (UI rectangles) hear of changes to the pose or the parent.
  virtual void OnTransformChanged() {}
  virtual void OnParentChanged() {}

 private:
  friend class SceneObject;
  void Changed() { OnTransformChanged(); }

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace platform
