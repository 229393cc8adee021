// What the renderer hands a backend each frame: one pass per camera (its viewport, clear, matrices,
// light, the meshes and billboards it sees), then the 2D quads on top. Backends: OpenGL 3.3 core
// when a window has a context, the null backend otherwise.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawProfile.h"
#include "platform/render/Renderer2D.h"

namespace platform {

class Mesh;
class Material;

struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4 model;
  float viewDepth = 0;  // distance in front of the camera, for sorting
};

// A camera-facing square of particles and the like.
struct Billboard {
  Vector3 position;
  float size = 1;
  float rotation = 0;  // degrees about the view axis
  Color color = Color::White();
};

struct BillboardBatch {
  std::shared_ptr<const Material> material;
  std::span<const Billboard> billboards;
};

struct DirectionalLightState {
  bool enabled = false;
  Vector3 direction{0, -1, 0};  // where the light travels, world space, unit
  Color color = Color::White();
  float intensity = 1;
};

struct CameraPass {
  Rect viewport;  // screen pixels
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color clearColor;
  Matrix4 view, projection;
  Vector3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0};  // world space, for billboards
  DirectionalLightState light;
  Color ambient;
  std::vector<MeshDraw> opaque;       // front to back
  std::vector<MeshDraw> transparent;  // back to front, then additive ones
  std::vector<BillboardBatch> billboards;
};

// Pixels of a drawn frame: RGBA8, bottom row first.
struct FrameImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

struct RenderStats {
  uint64_t frames = 0;
  uint64_t passes = 0;
  uint64_t meshDraws = 0;
  uint64_t billboards = 0;
  uint64_t quads = 0;
  uint64_t drawCalls = 0;      // what the backend issued to the device (0 for the null backend)
  uint64_t quadDrawCalls = 0;  // of which for the 2D quads
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Starts a frame on a screen of this many pixels.
  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  virtual void DrawPass(const CameraPass& pass) = 0;
  virtual void DrawQuads(std::span<const Quad2D> quads) = 0;
  // The frame drawn so far; empty for a backend that draws nothing.
  virtual std::optional<FrameImage> ReadFrame() = 0;

  const RenderStats& Stats() const { return stats_; }

  // A plain colour laid over the whole of this frame's scene, premultiplied: every pixel the
  // scene's passes make (clears included) becomes pixel * (1 - a) + rgb, the result a layer of
  // that colour drawn over the scene would have. Set before BeginFrame; a = 0 is none.
  void SetOverlay(Color premultiplied) { overlay_ = premultiplied; }

  // Measures each draw's cost from the next frame on (slower: for the debug view and benchmarks).
  // A backend that cannot measure leaves the profile empty.
  void SetProfiling(bool on) { profiling_ = on; }
  bool Profiling() const { return profiling_; }
  // The costs of the last frame drawn while profiling (waits for the device to finish it).
  virtual const FrameProfile& LastProfile() { return lastProfile_; }

 protected:
  RenderStats stats_;
  bool profiling_ = false;
  Color overlay_{0, 0, 0, 0};
  FrameProfile lastProfile_;
};

}  // namespace platform
