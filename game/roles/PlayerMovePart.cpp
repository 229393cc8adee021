// The per-frame forward step and the finger steering with its six ways of approaching the
// sideways target.
#include "game/roles/PlayerMovePart.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

// Spherical interpolation of two points taken as directions with lengths: the direction turns
// along the arc, the length goes in a straight line. Nearly parallel (or opposite) and
// zero-length vectors have no well-defined arc and go in a straight line instead.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  // Callers may pass more than 1, as SideStep does on a fast drag; the result then stops at b.
  t = std::clamp(t, 0.0f, 1.0f);
  float la = a.Magnitude(), lb = b.Magnitude();
  if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
  Vector3 da = a / la, db = b / lb;
  // Rounding can push the dot product slightly past 1, where acos has no result.
  float cosAngle = std::clamp(Vector3::Dot(da, db), -1.0f, 1.0f);
  if (std::abs(cosAngle) > 1 - 1e-6f) return Vector3::Lerp(a, b, t);
  float angle = std::acos(cosAngle) * t;
  // The unit vector at right angles to da in the plane of both, so cosine and sine of the angle
  // give a point on the arc. From (1,0,0) to (0,0,2) at t = 0.5 the angle is 45 degrees and the
  // length 1.5, giving about (1.06, 0, 1.06).
  Vector3 across = (db - da * cosAngle).Normalized();
  Vector3 direction = da * std::cos(angle) + across * std::sin(angle);
  return direction * (la + (lb - la) * t);
}

// Critically damped smoothing towards a target (the usual spring approximation), with a speed
// limit and a guard against passing the target.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float dt) {
  // Keeps the division below away from zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715, about 0.368.
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limits the distance handled in one call, which is what enforces maxSpeed; the target is then
  // moved to fit the shortened change.
  if (change.SqrMagnitude() > maxChange * maxChange) change = change.Normalized() * maxChange;
  target = current - change;
  Vector3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * e;
  Vector3 output = target + (change + temp) * e;
  // A positive product means the output lies beyond the real target, so it is set exactly on it.
  if (Vector3::Dot(originalTarget - current, output - originalTarget) > 0) {
    output = originalTarget;
    velocity = (output - originalTarget) / dt;
  }
  return output;
}

}  // namespace

// Slows the game to a fifth rather than halting it. The scale is global and lasts until it is set
// again.
void PlayerMovePart::PauseMove() { platform::Time::SetTimeScale(0.2f); }
void PlayerMovePart::RestoreMove() { platform::Time::SetTimeScale(1); }

void PlayerMovePart::OnFrame() {
  if (ClickStart && !CanMove) {
    if (!Input::PointerDown()) return;
    ClickStart = false;
    // Set before StartMove is raised, so a listener that clears CanMove is respected by the check
    // below. The starting press also reaches SteeringInput in this frame, where it only sets the
    // drag's origin.
    CanMove = true;
    StartMove.Invoke();
  }
  if (!CanMove) return;
  if (CanSideMove) SteeringInput();
  ForwardStep();
}

void PlayerMovePart::SteeringInput() {
  // Cleared first, so every early return below leaves a drag of 0.
  FingerMoveX = 0;
  if (Input::TouchCount() > 1) return;  // two fingers never steer
  Vector2 pointer = Input::PointerPosition();
  // A new press starts its drag where it lands; the distance from the previous touch must not
  // count.
  if (Input::PointerDown()) lastPos = pointer;
  if (!Input::PointerHeld()) return;
  currPos = pointer;
  offset = currPos - lastPos;
  if (lastPos == pointer) return;
  FingerMoveX = std::abs(lastPos.x - pointer.x);
  // With the defaults, a drag of 25 pixels gives 15 + 25 / 50 * 50 = 40.
  HorMoveSpeed = HorMinMoveSpeed + FingerMoveX / HorFingerMoveDis * HorMoveSpeedVal;
  if (offset.x != 0) {
    // The vertical part of the drag weakens the sideways step: a drag of (3, 4) gives n.x = 0.6.
    Vector2 n = offset.Normalized();
    SideStep(Vector3(n.x, 0, 0));
  }
  // The next frame measures from here, so the offset is per frame and not from the start of the
  // press.
  lastPos = pointer;
}

float PlayerMovePart::ClampX(float x) const { return std::clamp(x, MinX, MaxX); }

void PlayerMovePart::SideStep(Vector3 moveDir) {
  platform::Transform& t = GetTransform();
  float dt = platform::Time::DeltaTime();
  Vector3 p = t.Position();
  Vector3 delta = moveDir * (HorMoveSpeed * dt);
  Vector3 q = p + delta;
  q.x = ClampX(q.x);
  // A fraction of the way for Lerp and Slerp, but a distance for MoveTowards. At speed 40 and 0.02
  // s it is 0.8: 80% of the way to q, or up to 0.8 units.
  float s = HorMoveSpeed * dt;
  switch (HorMoveMethod) {
    case PlayerMoveMethod::SetPos: t.SetPosition(q); break;
    case PlayerMoveMethod::Translate: {
      t.Translate(delta);
      // Translate applied the unclamped delta, so the lane limit is put on afterwards.
      Vector3 moved = t.Position();
      moved.x = ClampX(moved.x);
      t.SetPosition(moved);
      break;
    }
    case PlayerMoveMethod::Lerp: t.SetPosition(Vector3::Lerp(p, q, s)); break;
    case PlayerMoveMethod::Slerp: t.SetPosition(Slerp(p, q, s)); break;
    case PlayerMoveMethod::MoveTowards: t.SetPosition(Vector3::MoveTowards(p, q, s)); break;
    case PlayerMoveMethod::SmoothDamp: {
      Vector3 velocity;  // the steering starts from rest on every frame
      // With the smoothing time equal to the frame time, x is 2 and e is 1 / 6.8, so one call from
      // rest covers about 56% of the way to q.
      t.SetPosition(SmoothDamp(p, q, velocity, dt, HorMoveSpeed, dt));
      break;
    }
  }
}

void PlayerMovePart::ForwardStep() {
  platform::Transform& t = GetTransform();
  float step = MoveSpeed * platform::Time::DeltaTime();
  switch (VerMoveMethod) {
    case PlayerMoveMethod::SetPos: t.SetPosition(t.Position() + t.Forward() * step); break;
    // Going forward has no target point to approach, so the remaining methods share one plain
    // translation.
    case PlayerMoveMethod::Translate:
    case PlayerMoveMethod::Lerp:
    case PlayerMoveMethod::Slerp:
    case PlayerMoveMethod::MoveTowards:
    case PlayerMoveMethod::SmoothDamp: t.Translate(Vector3::Forward() * step); break;
  }
}

namespace {

// One name table serves both axes. A new PlayerMoveMethod needs an entry here and a case in
// SideStep and ForwardStep.
void ReadMethod(const platform::FieldReader& f, std::string_view name, PlayerMoveMethod& method) {
  f.ReadNamed(name, method,
              {{"SetPos", PlayerMoveMethod::SetPos},
               {"Translate", PlayerMoveMethod::Translate},
               {"Lerp", PlayerMoveMethod::Lerp},
               {"Slerp", PlayerMoveMethod::Slerp},
               {"MoveTowards", PlayerMoveMethod::MoveTowards},
               {"SmoothDamp", PlayerMoveMethod::SmoothDamp}});
}

}  // namespace

void PlayerMovePart::ReadFields(const platform::FieldReader& f) {
  f.Read("ClickStart", ClickStart);
  f.Read("CanMove", CanMove);
  f.Read("CanSideMove", CanSideMove);
  f.Read("MoveSpeed", MoveSpeed);
  f.Read("HorMoveSpeed", HorMoveSpeed);
  f.Read("HorMinMoveSpeed", HorMinMoveSpeed);
  f.Read("HorFingerMoveDis", HorFingerMoveDis);
  f.Read("HorMoveSpeedVal", HorMoveSpeedVal);
  f.Read("MinX", MinX);
  f.Read("MaxX", MaxX);
  ReadMethod(f, "HorMoveMethod", HorMoveMethod);
  ReadMethod(f, "VerMoveMethod", VerMoveMethod);
}
