// Sits on the main camera and gives it the view of the live virtual camera of highest priority.
// When another one takes over, the camera blends to it over blendTime seconds with an ease in
// and out (0: a cut), from wherever it was, even in the middle of another blend. The first
// view it takes is a cut.
#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/vcam/CameraState.h"

namespace platform {

class FieldReader;
class VirtualCamera;

class CameraBrain : public Component {
 public:
  float blendTime = 1.0f;
  bool useUnscaledTime = false;

  // The virtual camera the view belongs to (the one blended to, during a blend); null when none is live.
  VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
  bool IsBlending() const { return blending_; }
  // 0..1 through the current blend, before easing; 1 when not blending.
  float BlendProgress() const;

  void ReadFields(const FieldReader& fields);

  // ---- used by the virtual-camera room ----------------------------------------------------
  // Picks the live virtual camera of highest priority, advances the blend and places the camera.
  void UpdateView(VirtualCamera* best);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  CameraState CurrentOutput() const;
  void Apply(const CameraState& state);

  Ref<VirtualCamera> active_;
  Ref<VirtualCamera> outgoing_;  // blending from its live view while it stays live
  CameraState blendFrom_;        // or from this snapshot
  float blendElapsed_ = 0;
  bool blending_ = false;
  bool hadView_ = false;
};

}  // namespace platform
