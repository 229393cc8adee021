// Quaternion maths over glm; only the Euler convention (z, then x, then y) is ours. The angles go
// through the portable sine, cosine and arc tangent, so every build turns and reads back alike.
#include "platform/math/Quaternion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/math/Mathf.h"
#include "platform/math/PortableTrig.h"

namespace platform {
namespace {
glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// The turn by `deg` about the unit axis n.
glm::quat TurnAbout(float deg, glm::vec3 n) {
  const double half = static_cast<double>(deg) * Mathf::Deg2Rad * 0.5;
  const auto s = static_cast<float>(PortableTrig::Sin(half));
  return glm::quat(static_cast<float>(PortableTrig::Cos(half)), n.x * s, n.y * s, n.z * s);
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  glm::quat qx = TurnAbout(xDeg, glm::vec3(1, 0, 0));
  glm::quat qy = TurnAbout(yDeg, glm::vec3(0, 1, 0));
  glm::quat qz = TurnAbout(zDeg, glm::vec3(0, 0, 1));
  return FromGlm(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0) return Identity();
  return FromGlm(TurnAbout(deg, glm::vec3(n.x, n.y, n.z)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0) r = Vector3::Cross(Vector3::Forward(), f).Normalized();
  if (r.SqrMagnitude() == 0) r = Vector3::Right();
  Vector3 u = Vector3::Cross(f, r);
  glm::mat3 m(glm::vec3(r.x, r.y, r.z), glm::vec3(u.x, u.y, u.z), glm::vec3(f.x, f.y, f.z));
  return FromGlm(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  glm::quat qa = ToGlm(a), qb = ToGlm(b);
  if (glm::dot(qa, qb) < 0) qb = -qb;  // shorter arc
  return FromGlm(glm::normalize(glm::slerp(qa, qb, t)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// From the relative rotation's half-angle by atan2: acos of the dot product loses everything under
// about 0.04 degrees in float.
float Quaternion::Angle(Quaternion a, Quaternion b) {
  Quaternion r = Inverse(a.Normalized()) * b.Normalized();
  double sine = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
  return static_cast<float>(2.0 * PortableTrig::Atan2(sine, std::fabs(double(r.w))) * Mathf::Rad2Deg);
}

// R = Ry * Rx * Rz, worked in double from the quaternion: near x = +-90 degrees y and z fold into
// each other, and float matrix entries would leave up to a degree of error there.
Vector3 Quaternion::EulerAngles() const {
  double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n < 1e-12) return {};
  double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  double r02 = 2 * (qx * qz + qy * qw), r22 = 1 - 2 * (qx * qx + qy * qy);
  double r10 = 2 * (qx * qy + qz * qw), r11 = 1 - 2 * (qx * qx + qz * qz);
  double r12 = 2 * (qy * qz - qx * qw);
  double r00 = 1 - 2 * (qy * qy + qz * qz), r20 = 2 * (qx * qz - qy * qw);
  double cosX = std::sqrt(r02 * r02 + r22 * r22);
  double ex = PortableTrig::Atan2(-r12, cosX), ey, ez;
  if (cosX > 1e-7) {
    ey = PortableTrig::Atan2(r02, r22);
    ez = PortableTrig::Atan2(r10, r11);
  } else {  // at a pole only y - z (or y + z) is defined: fold z into y
    ey = PortableTrig::Atan2(-r20, r00);
    ez = 0;
  }
  constexpr double kDeg = 180.0 / 3.14159265358979323846;
  return {Mathf::Repeat360(static_cast<float>(ex * kDeg)), Mathf::Repeat360(static_cast<float>(ey * kDeg)),
          Mathf::Repeat360(static_cast<float>(ez * kDeg))};
}

Quaternion Quaternion::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(Quaternion o) const { return FromGlm(ToGlm(*this) * ToGlm(o)); }

Vector3 Quaternion::operator*(Vector3 v) const {
  glm::vec3 r = ToGlm(*this) * glm::vec3(v.x, v.y, v.z);
  return {r.x, r.y, r.z};
}

}  // namespace platform
