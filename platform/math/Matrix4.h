// 4x4 float matrix, column-major like OpenGL, for transforms and cameras. The projections are
// OpenGL's: eye space looks down -z and clip z runs from -1 (near) to 1 (far), so a camera's view
// matrix flips our +z-forward space before them.
#pragma once
#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

  static Matrix4 Identity() { return {}; }
  static Matrix4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4 Perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  static Matrix4 Orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);

  float operator()(int row, int col) const { return m[col * 4 + row]; }
  float& operator()(int row, int col) { return m[col * 4 + row]; }
  Matrix4 operator*(const Matrix4& o) const;
  Matrix4 Inverse() const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 MultiplyVector(Vector3 v) const;
  const float* Data() const { return m.data(); }
};

}  // namespace platform
