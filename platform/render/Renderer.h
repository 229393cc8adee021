// The scene renderer (engine service): knows the enabled cameras, mesh renderers, lights and
// billboard sources, and at the start of the Render stage hands one pass per camera, lowest depth
// first, to its backend (the null backend until a window installs OpenGL).
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Color.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class Camera;
class Light;
class MeshRenderer;

// Something that draws camera-facing squares (particle systems).
class BillboardSource {
 public:
  virtual ~BillboardSource() = default;
  // Layer bit the source draws on (see Camera::cullingMask).
  virtual int DrawLayer() const = 0;
  virtual void CollectBillboards(const Camera& camera, std::vector<BillboardBatch>& out) = 0;
};

class Renderer : public EngineService {
 public:
  static constexpr int kSceneOrder = 0;  // Render-stage order of the 3D passes

  explicit Renderer(Engine& engine);
  ~Renderer() override;

  // The running engine's renderer (made on first use).
  static Renderer& Get();

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& Backend() { return *backend_; }
  const RenderStats& Stats() const { return backend_->Stats(); }

  // A plain colour over the whole of this frame's scene (see RenderBackend::SetOverlay), set by
  // the canvases before the scene is drawn; an opaque one leaves the 3D passes out altogether.
  void SetOverlay(Color premultiplied) { overlay_ = premultiplied; }
  // Whether this frame's scene took the overlay; if not, the canvases draw their covers as layers.
  bool OverlayApplied() const { return overlayApplied_; }

  Color AmbientLight() const { return ambient_; }
  void SetAmbientLight(Color c) { ambient_ = c; }

  // Cameras in the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  // The first enabled directional light, or nullptr.
  Light* MainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

  // The frame drawn so far (after the Render stage: the whole frame); empty without a window.
  std::optional<FrameImage> CaptureFrame() { return backend_->ReadFrame(); }

  // The pass a camera would draw now (what DrawScene hands the backend).
  CameraPass BuildPass(const Camera& camera) const;

  // ---- registration, by the components themselves ----------------------------------------
  void Add(Camera* c) { cameras_.push_back(c); }
  void Remove(Camera* c) { Erase(cameras_, c); }
  void Add(MeshRenderer* r) { meshRenderers_.push_back(r); }
  void Remove(MeshRenderer* r) { Erase(meshRenderers_, r); }
  void Add(Light* l) { lights_.push_back(l); }
  void Remove(Light* l) { Erase(lights_, l); }
  void Add(BillboardSource* s) { billboardSources_.push_back(s); }
  void Remove(BillboardSource* s) { Erase(billboardSources_, s); }

 private:
  template <class T>
  static void Erase(std::vector<T*>& list, T* item);
  void DrawScene();
  void CollectMeshes(const Camera& camera, CameraPass& pass) const;

  std::unique_ptr<RenderBackend> backend_;
  Color ambient_{0.42f, 0.42f, 0.46f, 1};
  Color overlay_{0, 0, 0, 0};
  bool overlayApplied_ = false;
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<Light*> lights_;
  std::vector<BillboardSource*> billboardSources_;
};

template <class T>
void Renderer::Erase(std::vector<T*>& list, T* item) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == item) {
      list.erase(it);
      return;
    }
}

}  // namespace platform
