// Cuts and eased blends between virtual cameras.
#include "platform/vcam/CameraBrain.h"

#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/vcam/VirtualCamera.h"
#include "platform/vcam/VirtualCameraSystem.h"

namespace platform {
namespace {
// Half a cosine wave: 0, 0.5 and 1 map to themselves, while 0.25 gives about 0.15, a slow start.
float EaseInOut(float t) { return 0.5f - 0.5f * std::cos(t * Mathf::PI); }
// Frame times summed in floats fall a hair short of the blend time they add up to.
constexpr float kFinishSlack = 1e-5f;
}  // namespace

void CameraBrain::OnEnable() { VirtualCameraSystem::Get().Add(this); }
void CameraBrain::OnDisable() { VirtualCameraSystem::Get().Remove(this); }

float CameraBrain::BlendProgress() const {
  // Also keeps the division below from meeting a zero blend time.
  if (!blending_ || blendTime <= 0) return 1;
  float t = blendElapsed_ / blendTime;
  return t > 1 - kFinishSlack ? 1 : Mathf::Clamp01(t);
}

CameraState CameraBrain::CurrentOutput() const {
  const Transform& t = GetTransform();
  const Camera* camera = GetComponent<Camera>();
  // Without a Camera the field of view is 0, which Apply takes as "leave it alone".
  return {t.Position(), t.Rotation(), camera ? camera->fieldOfView : 0};
}

void CameraBrain::Apply(const CameraState& state) {
  GetTransform().SetPositionAndRotation(state.position, state.rotation);
  Camera* camera = GetComponent<Camera>();
  if (camera && state.fieldOfView > 0) camera->fieldOfView = state.fieldOfView;
}

// With no live camera the view stays where it is. hadView_ remains set, so the next camera blends
// in from there unless blendTime is 0.
void CameraBrain::UpdateView(VirtualCamera* best) {
  if (best != active_.Get()) {
    bool cut = !hadView_ || blendTime <= 0 || !best;
    // Must run before active_ and blending_ are overwritten below, since it needs their old
    // values.
    outgoing_ = blending_ ? nullptr : active_;  // a blend cut short goes on from where it got to
    blendFrom_ = CurrentOutput();
    active_ = best;
    blending_ = !cut;
    blendElapsed_ = 0;
  }
  VirtualCamera* target = active_.Get();
  if (!target) return;
  hadView_ = true;
  CameraState view = target->State();
  if (!blending_) {
    Apply(view);
    return;
  }
  // Time is added in the frame of the switch too, so the blend moves at once.
  blendElapsed_ += useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  VirtualCamera* from = outgoing_.Get();
  // While the outgoing camera is live the blend starts from its moving view; once it is not, the
  // last view taken from it stays as the start.
  if (from && from->IsLive()) blendFrom_ = from->State();
  float t = BlendProgress();
  Apply(CameraState::Lerp(blendFrom_, view, EaseInOut(t)));
  if (t >= 1) {
    blending_ = false;
    outgoing_ = nullptr;
  }
}

void CameraBrain::ReadFields(const FieldReader& f) {
  f.Read("blendTime", blendTime);
  f.Read("useUnscaledTime", useUnscaledTime);
}

}  // namespace platform
