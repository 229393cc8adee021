// Matrix maths over glm.
#include "platform/math/Matrix4.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include "platform/math/Mathf.h"

namespace platform {
namespace {
// Each operation copies the sixteen floats into a glm matrix, lets glm do the work and copies the
// result back. Both sides store columns one after another, so the copies need no transpose.
glm::mat4 ToGlm(const Matrix4& a) { return glm::make_mat4(a.m.data()); }
Matrix4 FromGlm(const glm::mat4& g) {
  Matrix4 r;
  std::memcpy(r.m.data(), glm::value_ptr(g), sizeof(float) * 16);
  return r;
}
}  // namespace

Matrix4 Matrix4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  // Each step multiplies on the right, so a point is scaled first, then rotated, then moved.
  // Another order would let the scale stretch the offset.
  glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(t.x, t.y, t.z));
  m *= glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
  m = glm::scale(m, glm::vec3(s.x, s.y, s.z));
  return FromGlm(m);
}

Matrix4 Matrix4::Perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
  return FromGlm(glm::perspective(fovYDeg * Mathf::Deg2Rad, aspect, nearZ, farZ));
}

Matrix4 Matrix4::Orthographic(float l, float r, float b, float t, float n, float f) {
  return FromGlm(glm::ortho(l, r, b, t, n, f));
}

Matrix4 Matrix4::operator*(const Matrix4& o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }
Matrix4 Matrix4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  glm::vec4 r = ToGlm(*this) * glm::vec4(p.x, p.y, p.z, 1);
  // A w this near zero has no usable divide, so x, y and z come back undivided.
  float w = std::fabs(r.w) > 1e-12f ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  // With w = 0 the translation column drops out; only rotation and scale act.
  glm::vec4 r = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, 0);
  return {r.x, r.y, r.z};
}

}  // namespace platform
