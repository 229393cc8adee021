// Builds each camera's pass from the registered renderers and hands it to the backend.
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullBackend.h"

namespace platform {
namespace {

// The range is tested before the shift, because shifting a 32-bit value by a negative count or by
// 32 and more is undefined. Layer 3 tests bit value 8.
bool Sees(const Camera& camera, int layer) {
  return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer)) != 0;
}

// One material stands in for all renderers without one, so their draws share an Id and sort into
// one group.
const Material& DefaultMaterial() {
  static const std::shared_ptr<Material> material = Material::Create();
  return *material;
}

Vector3 BoundsCentre(const Mesh& mesh) { return (mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f; }

// A sphere around the mesh's bounds as placed by `model` (the largest axis scale counts).
float BoundsRadius(const Mesh& mesh, const Matrix4& model) {
  // Each of the first three columns is a scaled axis, its length the scale. A unit cube scaled by
  // (1, 2, 3) gets half its diagonal, about 0.87, times 3: a radius of about 2.6.
  float scale = 0;
  for (int column = 0; column < 3; ++column)
    scale = std::max(scale, Vector3{model(0, column), model(1, column), model(2, column)}.Magnitude());
  return (mesh.BoundsMax() - mesh.BoundsMin()).Magnitude() * 0.5f * scale;
}

bool HasAdditive(const CameraPass& pass) {
  for (const MeshDraw& draw : pass.transparent)
    if (draw.material->Blend() == BlendMode::Additive) return true;
  for (const BillboardBatch& batch : pass.billboards)
    if (!batch.billboards.empty() && batch.material && batch.material->Blend() == BlendMode::Additive) return true;
  return false;
}

}  // namespace

Renderer::Renderer(Engine& engine) : backend_(std::make_unique<NullBackend>()) {
  engine.AddStage(FrameStage::Render, kSceneOrder, [this] { DrawScene(); });
}

Renderer::~Renderer() = default;

Renderer& Renderer::Get() { return Engine::Current().Service<Renderer>(); }

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Null puts the null backend back, so backend_ is never null and Backend() and Stats() need no
  // check. The counts live in the backend, so they change with it.
  backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void Renderer::DrawScene() {
  std::vector<CameraPass> passes;
  if (overlay_.a < 1)
    for (Camera* camera : Camera::AllCameras()) passes.push_back(BuildPass(*camera));
  overlayApplied_ = overlay_.a > 0;
  // Additive light saturates where it meets bright pixels, which an overlay folded into the
  // shading cannot follow: such a frame leaves its cover to be drawn as the layer it is.
  if (overlay_.a < 1 && std::any_of(passes.begin(), passes.end(), HasAdditive)) overlayApplied_ = false;
  backend_->SetOverlay(overlayApplied_ ? overlay_ : Color{0, 0, 0, 0});
  backend_->BeginFrame(Device::ScreenWidth(), Device::ScreenHeight());
  for (const CameraPass& pass : passes) backend_->DrawPass(pass);
  overlay_ = {0, 0, 0, 0};  // each frame's canvases say again
}

// The view and projection are filled in before CollectMeshes, which builds its frustum from them.
// Without a light, pass.light keeps enabled = false.
CameraPass Renderer::BuildPass(const Camera& camera) const {
  CameraPass pass;
  pass.viewport = camera.PixelRect();
  pass.clearFlags = camera.clearFlags;
  pass.clearColor = camera.backgroundColor;
  pass.view = camera.WorldToCameraMatrix();
  pass.projection = camera.ProjectionMatrix();
  const Transform& eye = camera.GetTransform();
  pass.cameraRight = eye.Right();
  pass.cameraUp = eye.Up();
  if (Light* light = MainLight()) {
    pass.light = {true, light->GetTransform().Forward().Normalized(), light->color, light->intensity};
  }
  pass.ambient = ambient_;
  CollectMeshes(camera, pass);
  for (BillboardSource* source : billboardSources_)
    if (Sees(camera, source->DrawLayer())) source->CollectBillboards(camera, pass.billboards);
  return pass;
}

void Renderer::CollectMeshes(const Camera& camera, CameraPass& pass) const {
  const Transform& eye = camera.GetTransform();
  Vector3 eyePosition = eye.Position(), eyeForward = eye.Forward();
  Frustum view(pass.projection * pass.view);
  for (MeshRenderer* renderer : meshRenderers_) {
    if (!Sees(camera, renderer->layer)) continue;
    MeshFilter* filter = renderer->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetMesh().get() : nullptr;
    if (!mesh || mesh->Indices().empty()) continue;
    const Material* material = renderer->SharedMaterial() ? renderer->SharedMaterial().get() : &DefaultMaterial();
    MeshDraw draw{mesh, material, renderer->GetTransform().LocalToWorldMatrix(), 0};
    Vector3 centre = draw.model.MultiplyPoint(BoundsCentre(*mesh));
    if (!view.Intersects(centre, BoundsRadius(*mesh, draw.model))) continue;
    draw.viewDepth = Vector3::Dot(centre - eyePosition, eyeForward);
    (material->Blend() == BlendMode::Opaque ? pass.opaque : pass.transparent).push_back(draw);
  }
  // Opaque draws near to far, so that what they hide fails the depth test before it is shaded
  // (a software rasteriser pays for every shaded fragment far more than for a draw call);
  // neighbours of the same mesh and material still make one run for the backend. Blended ones
  // from far to near, additive ones last (their order does not change the result).
  std::stable_sort(pass.opaque.begin(), pass.opaque.end(),
                   [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth < b.viewDepth; });
  std::stable_sort(pass.transparent.begin(), pass.transparent.end(), [](const MeshDraw& a, const MeshDraw& b) {
    bool aAdd = a.material->Blend() == BlendMode::Additive, bAdd = b.material->Blend() == BlendMode::Additive;
    if (aAdd != bAdd) return bAdd;
    return a.viewDepth > b.viewDepth;
  });
}

}  // namespace platform
