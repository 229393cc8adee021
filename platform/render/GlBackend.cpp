// Frames, camera passes and 2D quads through OpenGL 3.3 core.
#include "platform/render/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/math/Mathf.h"
#include "platform/render/GlDrawProfiler.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlResourceCache.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/QuadBatches.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// Uploaded byte for byte. Impl's constructor describes this layout to OpenGL with float counts 2,
// 2, 4 and offsetof, so a field changed here must change there too.
struct QuadVertex {
  float x, y, u, v;
  Color color;
};

// Also uploaded as it lies in memory, described in Impl's constructor as 3, 2 and 4 floats.
struct BillboardVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

// Corners in the order quads use: bottom-left, top-left, top-right, bottom-right.
constexpr Vector2 kCorners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};

// Turns each corner in the plane of the camera's right and up axes, then scales and moves it. At
// 90 degrees the corner (-0.5, -0.5) lands on (0.5, -0.5). The uv comes from the unturned corner,
// so the picture turns with the square.
void AppendBillboard(const Billboard& b, Vector3 right, Vector3 up, std::vector<BillboardVertex>& out) {
  float c = 1, s = 0;
  if (b.rotation != 0) {
    c = std::cos(b.rotation * Mathf::Deg2Rad);
    s = std::sin(b.rotation * Mathf::Deg2Rad);
  }
  for (Vector2 k : kCorners) {
    Vector2 turned{k.x * c - k.y * s, k.x * s + k.y * c};
    out.push_back({b.position + (right * turned.x + up * turned.y) * b.size, {k.x + 0.5f, k.y + 0.5f}, b.color});
  }
}

// How many frames pass between two calls of the cache's Collect in BeginFrame.
constexpr uint64_t kCollectEveryFrames = 120;

void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Records into the bound vertex array, and takes the buffer bound to GL_ARRAY_BUFFER at this
// moment, so both must be bound before the call. A divisor of 0 advances the attribute per vertex.
void FloatAttribute(GLuint index, GLint size, GLsizei stride, size_t offset, GLuint divisor) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(index, divisor);
}

void SetColor(GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

// The same shader source for what has no texture: UNTEXTURED defined after its version line.
std::string Untextured(const char* source) {
  std::string text(source);
  // GLSL wants the version directive ahead of other code, so the define goes just after the first
  // newline.
  text.insert(text.find('\n') + 1, "#define UNTEXTURED\n");
  return text;
}

// How a draw profile names what a material drew.
std::string MaterialLabel(const Material* material) {
  if (!material) return "(none)";
  // Unnamed materials are told apart by their id, so that they do not all fall into one row of the
  // profile.
  return material->Name().empty() ? "material " + std::to_string(material->Id()) : material->Name();
}

// A scene draw by its material, then its mesh: most of the art shares one flat material.
std::string DrawLabel(const Material& material, const Mesh& mesh) {
  return mesh.Name().empty() ? MaterialLabel(&material) : MaterialLabel(&material) + " / " + mesh.Name();
}

const std::string& QuadLabel(const Quad2D& q) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string unlabelled = "(unlabelled)";
  return q.label ? *q.label : unlabelled;
}

}  // namespace

// Building this makes programs, buffers and vertex arrays, so the OpenGL context must be current
// by then. The stats are a reference to the backend's own counters, which the draw methods add to
// directly.
struct GlBackend::Impl {
  GlResourceCache cache;
  GlDrawProfiler profiler;
  GlProgram meshProgram{"mesh", GlShaders::kMeshVertex, GlShaders::kMeshFragment};
  // The strings from Untextured are temporaries that end with this initialisation, so the program
  // cannot hold on to these pointers.
  GlProgram plainMeshProgram{"plain mesh", Untextured(GlShaders::kMeshVertex).c_str(),
                             Untextured(GlShaders::kMeshFragment).c_str()};
  GlProgram billboardProgram{"billboard", GlShaders::kBillboardVertex, GlShaders::kBillboardFragment};
  GlProgram spotProgram{"spot", GlShaders::kBillboardVertex, Untextured(GlShaders::kBillboardFragment).c_str()};
  GlProgram quadProgram{"quad", GlShaders::kQuadVertex, GlShaders::kQuadFragment};
  GlProgram plainQuadProgram{"plain quad", GlShaders::kQuadVertex, Untextured(GlShaders::kQuadFragment).c_str()};
  GLuint instanceBuffer = 0;
  GLuint billboardVao = 0, billboardVertices = 0;
  GLuint quadVao = 0, quadVertices = 0, quadIndices = 0;
  size_t quadIndexCapacity = 0;  // quads the index buffer (shared by billboards and 2D quads) covers
  int drawableWidth = 0, drawableHeight = 0;
  Rect area;
  // Once SetScreenArea has been called, BeginFrame stops resetting the area to the whole game
  // screen.
  bool areaSet = false;
  Color overlay{0, 0, 0, 0};  // this frame's, premultiplied
  int screenWidth = 1, screenHeight = 1;
  std::vector<float> instanceData;
  std::vector<QuadVertex> quadData;
  std::vector<BillboardVertex> billboardData;
  RenderStats& stats;

  Impl(RenderStats& s, BlockUploads blocks);
  ~Impl();

  // Drawable pixels per game-screen pixel: an area 1600 wide showing a screen 800 wide gives 2.
  // BeginFrame keeps the divisor at 1 or more.
  float ScaleX() const { return area.width / static_cast<float>(screenWidth); }
  float ScaleY() const { return area.height / static_cast<float>(screenHeight); }
  // A rectangle of game-screen pixels as drawable pixels.
  void ToDrawable(Rect r, GLint out[4]) const {
    // The edges are rounded, not the sizes, so neighbouring rectangles still meet. At a scale of
    // 1.5, the spans 0..1 and 1..2 become 0..2 and 2..3, with no gap or overlap.
    float x0 = area.x + r.x * ScaleX(), y0 = area.y + r.y * ScaleY();
    float x1 = area.x + r.XMax() * ScaleX(), y1 = area.y + r.YMax() * ScaleY();
    out[0] = static_cast<GLint>(std::lround(x0));
    out[1] = static_cast<GLint>(std::lround(y0));
    // OpenGL refuses negative viewport and scissor sizes, so an inverted rectangle becomes an
    // empty one.
    out[2] = std::max(0, static_cast<GLint>(std::lround(x1)) - out[0]);
    out[3] = std::max(0, static_cast<GLint>(std::lround(y1)) - out[1]);
  }

  void SetupVertexArray(GLuint& vao, GLuint& vertices, GLsizei stride,
                        std::initializer_list<std::pair<GLint, size_t>> attributes);
  void Clear(const CameraPass& pass);
  void UseMeshProgram(const CameraPass& pass);
  void DrawMeshes(const std::vector<MeshDraw>& draws, bool blended);
  // DrawMeshes and BindMaterial both go by whether there is a main texture, so the plain program
  // never needs one bound.
  GlProgram& MeshProgramFor(const Material& material) {
    return material.MainTexture() ? meshProgram : plainMeshProgram;
  }
  void BindMaterial(const Material& material, GlProgram& program);
  Color Overlaid(Color c) const;
  void SetOverlay(GlProgram& program, BlendMode mode);
  void DrawBillboards(const CameraPass& pass);
  void EnsureQuadIndices(size_t quads);
};

GlBackend::Impl::Impl(RenderStats& s, BlockUploads blocks) : cache(blocks), stats(s) {
  glGenBuffers(1, &instanceBuffer);
  // Must exist before the two SetupVertexArray calls, which attach it to their vertex arrays.
  glGenBuffers(1, &quadIndices);
  SetupVertexArray(billboardVao, billboardVertices, sizeof(BillboardVertex),
                   {{3, offsetof(BillboardVertex, position)},
                    {2, offsetof(BillboardVertex, uv)},
                    {4, offsetof(BillboardVertex, color)}});
  SetupVertexArray(quadVao, quadVertices, sizeof(QuadVertex),
                   {{2, offsetof(QuadVertex, x)}, {2, offsetof(QuadVertex, u)}, {4, offsetof(QuadVertex, color)}});
  // A sampler uniform stays with its program, so pointing it at texture unit 0 once is enough. The
  // draw code binds its textures to that unit. The untextured programs are left out.
  meshProgram.Use();
  glUniform1i(meshProgram.Uniform("uMainTex"), 0);
  billboardProgram.Use();
  glUniform1i(billboardProgram.Uniform("uMainTex"), 0);
  quadProgram.Use();
  glUniform1i(quadProgram.Uniform("uTexture"), 0);
  glUseProgram(0);
}

// Deleting these names needs the context that made them, so the backend has to go before its
// context does.
GlBackend::Impl::~Impl() {
  GLuint buffers[] = {instanceBuffer, billboardVertices, quadVertices, quadIndices};
  glDeleteBuffers(4, buffers);
  GLuint arrays[] = {billboardVao, quadVao};
  glDeleteVertexArrays(2, arrays);
}

// A vertex array over a fresh vertex buffer of float attributes 0, 1, 2 (position, uv, colour),
// drawn with the shared quad indices.
void GlBackend::Impl::SetupVertexArray(GLuint& vao, GLuint& vertices, GLsizei stride,
                                       std::initializer_list<std::pair<GLint, size_t>> attributes) {
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vertices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  GLuint index = 0;
  for (auto [size, offset] : attributes) FloatAttribute(index++, size, stride, offset, 0);
  // The index buffer binding is part of the vertex array's state. It has to be made while the
  // array is bound, and the array released before other code binds index buffers.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
  glBindVertexArray(0);
}

// The caller must have bound a vertex array that uses quadIndices. The storage is replaced under
// the same buffer name, so both vertex arrays see the larger one without being set up again.
void GlBackend::Impl::EnsureQuadIndices(size_t quads) {
  if (quads <= quadIndexCapacity) return;
  // At least doubles, so a slowly growing count does not rebuild the indices each time: with room
  // for 100 quads, asking for 101 makes room for 200.
  size_t capacity = std::max<size_t>(quads, quadIndexCapacity * 2);
  std::vector<uint32_t> indices(capacity * 6);
  for (size_t q = 0; q < capacity; ++q) {
    uint32_t v = static_cast<uint32_t>(q * 4);
    uint32_t* i = &indices[q * 6];
    // Two triangles sharing the diagonal from the first corner to the third. Quad 1 owns vertices
    // 4 to 7 and gets 4, 5, 6 and 4, 6, 7.
    i[0] = v, i[1] = v + 1, i[2] = v + 2, i[3] = v, i[4] = v + 2, i[5] = v + 3;
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);  // a vertex array using it is bound
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  quadIndexCapacity = capacity;
}

// The overlay is premultiplied, so its colour is added as it is. With overlay red 0.25 and alpha
// 0.5, a red of 0.8 becomes 0.8 * 0.5 + 0.25 = 0.65. The colour's own alpha is kept.
Color GlBackend::Impl::Overlaid(Color c) const {
  float keep = 1 - overlay.a;
  return {c.r * keep + overlay.r, c.g * keep + overlay.g, c.b * keep + overlay.b, c.a};
}

// Additive light adds to what the overlay already made of the pixel under it: only its own part
// is dimmed.
void GlBackend::Impl::SetOverlay(GlProgram& program, BlendMode mode) {
  // glUniform acts on the program in use, so the caller must have made `program` current first.
  glUniform1f(program.Uniform("uOverlayKeep"), 1 - overlay.a);
  Color add = mode == BlendMode::Additive ? Color{0, 0, 0, 0} : overlay;
  glUniform3f(program.Uniform("uOverlayAdd"), add.r, add.g, add.b);
}

void GlBackend::Impl::Clear(const CameraPass& pass) {
  GLbitfield mask = 0;
  if (pass.clearFlags == CameraClearFlags::SolidColor) {
    // A clear runs no shader, so the overlay is worked into the clear colour here to match what is
    // drawn over it.
    Color clear = Overlaid(pass.clearColor);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    mask = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (pass.clearFlags == CameraClearFlags::Depth) {
    mask = GL_DEPTH_BUFFER_BIT;
  }
  if (mask) {
    // glClear obeys the depth mask: with depth writes off, the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClear(mask);
  }
}

// Uniforms belong to one program each, so both variants get the pass's values before DrawMeshes
// picks between them per material.
void GlBackend::Impl::UseMeshProgram(const CameraPass& pass) {
  Matrix4 viewProjection = pass.projection * pass.view;
  Vector3 toLight = -pass.light.direction;
  // A disabled light is sent as black, which leaves the ambient colour without a separate shader
  // path.
  Color light = pass.light.enabled ? pass.light.color * pass.light.intensity : Color::Black();
  for (GlProgram* program : {&plainMeshProgram, &meshProgram}) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
    glUniform3f(program->Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    glUniform3f(program->Uniform("uLightColor"), light.r, light.g, light.b);
    glUniform3f(program->Uniform("uAmbient"), pass.ambient.r, pass.ambient.g, pass.ambient.b);
  }
}

void GlBackend::Impl::BindMaterial(const Material& material, GlProgram& program) {
  program.Use();
  SetColor(program.Uniform("uColor"), material.GetColor());
  glUniform1i(program.Uniform("uLit"), material.Lit() ? 1 : 0);
  // Without a texture the plain program was chosen, so whatever is still bound to the unit does
  // not matter.
  if (!material.MainTexture()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, cache.TextureFor(material.MainTexture().get()));
}

// Runs of the same mesh and material become one instanced draw.
void GlBackend::Impl::DrawMeshes(const std::vector<MeshDraw>& draws, bool blended) {
  if (draws.empty()) return;
  // All the matrices go up in one buffer, 16 floats each in draw order, and each run below reads
  // its own stretch of it.
  instanceData.resize(draws.size() * 16);
  for (size_t i = 0; i < draws.size(); ++i) std::copy_n(draws[i].model.Data(), 16, &instanceData[i * 16]);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)), instanceData.data(),
               GL_STREAM_DRAW);
  // Blended surfaces are still tested against depth but do not write it, so they cannot hide
  // blended things drawn after them.
  glDepthMask(blended ? GL_FALSE : GL_TRUE);
  const Material* bound = nullptr;
  for (size_t first = 0; first < draws.size();) {
    size_t end = first + 1;
    // Only neighbours are merged, so the given order holds, which blending depends on. Draws A A B
    // A become three calls: 0..2, 2..3 and 3..4.
    while (end < draws.size() && draws[end].mesh == draws[first].mesh && draws[end].material == draws[first].material)
      ++end;
    const Material& material = *draws[first].material;
    // Runs that differ only in mesh keep the program, blend and overlay already set. The memory
    // starts empty on each call because other drawing changes that state in between.
    if (&material != bound) {
      GlProgram& program = MeshProgramFor(material);
      BindMaterial(material, program);
      SetBlend(blended ? material.Blend() : BlendMode::Opaque);
      SetOverlay(program, blended ? material.Blend() : BlendMode::Opaque);
      bound = &material;
    }
    const GlResourceCache::GpuMesh& gpu = cache.MeshFor(*draws[first].mesh);
    glBindVertexArray(gpu.vao);
    // The attribute pointers below take their buffer from this binding, so it is made again after
    // the mesh lookup and the vertex array change.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The matrix fills attributes 4 to 7, one column each. OpenGL 3.3 and ES 3.0 have no base
    // instance for a draw, so the pointers move to the run's start instead: first = 3, column 2 is
    // (48 + 8) * 4 = 224 bytes in.
    for (GLuint column = 0; column < 4; ++column)
      glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                            reinterpret_cast<const void*>((first * 16 + column * 4) * sizeof(float)));
    // The label is built only while a profile is being recorded. End is called either way, so it
    // has to accept a draw that was not begun.
    if (profiler.Recording())
      profiler.Begin("scene", DrawLabel(material, *draws[first].mesh),
                     static_cast<uint64_t>(gpu.indexCount / 3) * (end - first));
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - first));
    profiler.End();
    ++stats.drawCalls;
    first = end;
  }
  // Counts the objects asked for, while drawCalls counts the instanced calls they were merged
  // into.
  stats.meshDraws += draws.size();
}

void GlBackend::Impl::DrawBillboards(const CameraPass& pass) {
  if (pass.billboards.empty()) return;
  Matrix4 viewProjection = pass.projection * pass.view;
  for (GlProgram* program : {&spotProgram, &billboardProgram}) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.Data());
  }
  // Particles are tested against the scene's depth but leave no depth themselves, so they do not
  // cut holes in each other.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Stays bound through the loop; EnsureQuadIndices and the draws rely on it.
  glBindVertexArray(billboardVao);
  glActiveTexture(GL_TEXTURE0);
  for (const BillboardBatch& batch : pass.billboards) {
    if (batch.billboards.empty()) continue;
    billboardData.clear();
    billboardData.reserve(batch.billboards.size() * 4);
    for (const Billboard& b : batch.billboards) AppendBillboard(b, pass.cameraRight, pass.cameraUp, billboardData);
    const Material* material = batch.material.get();
    std::shared_ptr<Texture> texture = material ? material->MainTexture() : nullptr;
    GlProgram& program = texture ? billboardProgram : spotProgram;
    program.Use();
    SetColor(program.Uniform("uColor"), material ? material->GetColor() : Color::White());
    if (texture) glBindTexture(GL_TEXTURE_2D, cache.TextureFor(texture.get()));
    // Anything but an additive material, even an opaque one or none at all, is drawn as
    // transparent.
    BlendMode blend =
        material && material->Blend() == BlendMode::Additive ? BlendMode::Additive : BlendMode::Transparent;
    SetBlend(blend);
    SetOverlay(program, blend);
    EnsureQuadIndices(batch.billboards.size());
    glBindBuffer(GL_ARRAY_BUFFER, billboardVertices);
    // Each batch gives the buffer new storage, so the driver need not wait for the previous
    // batch's draw to finish reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(billboardData.size() * sizeof(BillboardVertex)),
                 billboardData.data(), GL_STREAM_DRAW);
    if (profiler.Recording()) profiler.Begin("particles", MaterialLabel(material), batch.billboards.size() * 2);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.billboards.size() * 6), GL_UNSIGNED_INT, nullptr);
    profiler.End();
    ++stats.drawCalls;
    stats.billboards += batch.billboards.size();
  }
  // Puts back the culling that DrawPass turned on. The early return above comes before any state
  // is touched.
  glEnable(GL_CULL_FACE);
}

// ---- the backend ---------------------------------------------------------------------------

GlBackend::GlBackend(BlockUploads blocks) : impl_(std::make_unique<Impl>(stats_, blocks)) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
GlBackend::~GlBackend() = default;

// The area is in drawable pixels and holds for later frames until set again.
void GlBackend::SetScreenArea(int drawableWidth, int drawableHeight, Rect area) {
  impl_->drawableWidth = drawableWidth;
  impl_->drawableHeight = drawableHeight;
  impl_->area = area;
  impl_->areaSet = true;
}

void GlBackend::BeginFrame(int screenWidth, int screenHeight) {
  Impl& g = *impl_;
  // At least 1, because ScaleX and ScaleY divide by these.
  g.screenWidth = std::max(1, screenWidth);
  g.screenHeight = std::max(1, screenHeight);
  if (!g.areaSet) {
    g.drawableWidth = g.screenWidth;
    g.drawableHeight = g.screenHeight;
    g.area = {0, 0, static_cast<float>(g.screenWidth), static_cast<float>(g.screenHeight)};
  }
  // The counter is raised first, so the first collection comes at frame 120 and not at the very
  // start.
  if (++stats_.frames % kCollectEveryFrames == 0) g.cache.Collect();
  g.profiler.StartFrame(profiling_, static_cast<uint64_t>(g.area.width * g.area.height), lastProfile_);
  // glClear is limited by the scissor but not by the viewport. It is turned off so that the black
  // also reaches the parts of the drawable outside the screen area.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, g.drawableWidth, g.drawableHeight);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Copied once, so all the passes of a frame use the same overlay even if it is changed
  // meanwhile.
  g.overlay = overlay_;
  if (g.overlay.a > 0) {
    // The game screen outside every camera's viewport is black under the overlay.
    GLint s[4];
    g.ToDrawable({0, 0, static_cast<float>(g.screenWidth), static_cast<float>(g.screenHeight)}, s);
    glEnable(GL_SCISSOR_TEST);
    glScissor(s[0], s[1], s[2], s[3]);
    // Black under the overlay comes to the overlay's own premultiplied colour: 0 * keep + overlay.
    glClearColor(g.overlay.r, g.overlay.g, g.overlay.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
}

void GlBackend::DrawPass(const CameraPass& pass) {
  Impl& g = *impl_;
  ++stats_.passes;
  GLint vp[4];
  g.ToDrawable(pass.viewport, vp);
  // An empty viewport draws nothing, though the pass has already been counted.
  if (vp[2] == 0 || vp[3] == 0) return;
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  // The viewport alone does not hold back glClear; the scissor keeps this camera's clear from
  // wiping its neighbours.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp[0], vp[1], vp[2], vp[3]);
  g.Clear(pass);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise seen from the front in our left-handed world
  g.UseMeshProgram(pass);
  // Opaque meshes go first to fill the depth buffer, which the transparent meshes and then the
  // billboards are tested against.
  g.DrawMeshes(pass.opaque, false);
  // Software rasterisers start on what is flushed while this thread prepares the rest.
  glFlush();
  g.DrawMeshes(pass.transparent, true);
  g.DrawBillboards(pass);
  // Leaves depth writes on and the tests off, so later drawing does not inherit this pass's state.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void GlBackend::DrawQuads(std::span<const Quad2D> quads) {
  Impl& g = *impl_;
  stats_.quads += quads.size();
  if (quads.empty()) return;
  // A profile tells panels apart, so its batches also end where the label changes.
  bool byLabel = g.profiler.Recording();
  QuadBatches batches = BatchQuads(quads, byLabel);
  g.quadData.clear();
  g.quadData.reserve(quads.size() * 4);
  // Vertices are written in batch order, not in the order given, so each batch is one unbroken
  // stretch of the buffer.
  for (uint32_t index : batches.order) {
    const Quad2D& q = quads[index];
    for (int i = 0; i < 4; ++i) g.quadData.push_back({q.corners[i].x, q.corners[i].y, q.uvs[i].x, q.uvs[i].y, q.color});
  }
  // Quads cover the whole game screen whatever viewport the last camera left. Their corners are in
  // its pixels, which is why the shaders are given uScreen.
  glViewport(static_cast<GLint>(g.area.x), static_cast<GLint>(g.area.y), static_cast<GLsizei>(g.area.width),
             static_cast<GLsizei>(g.area.height));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlend(BlendMode::Transparent);
  for (GlProgram* program : {&g.plainQuadProgram, &g.quadProgram}) {
    program->Use();
    glUniform2f(program->Uniform("uScreen"), static_cast<float>(g.screenWidth), static_cast<float>(g.screenHeight));
  }
  // Must come before EnsureQuadIndices, which binds the index buffer into the current vertex
  // array.
  glBindVertexArray(g.quadVao);
  g.EnsureQuadIndices(quads.size());
  glBindBuffer(GL_ARRAY_BUFFER, g.quadVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.quadData.size() * sizeof(QuadVertex)), g.quadData.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const QuadBatches::Batch& batch : batches.batches) {
    // The first quad's clip, texture and label stand for the whole batch, so BatchQuads may join
    // only quads that agree on them.
    const Quad2D& q = quads[batches.order[batch.first]];
    if (q.clip) {
      GLint s[4];
      g.ToDrawable(*q.clip, s);
      glEnable(GL_SCISSOR_TEST);
      glScissor(s[0], s[1], s[2], s[3]);
    } else {
      // Needed for each unclipped batch, since the one before may have left its scissor on.
      glDisable(GL_SCISSOR_TEST);
    }
    if (q.texture) {
      g.quadProgram.Use();
      glBindTexture(GL_TEXTURE_2D, g.cache.TextureFor(q.texture.get()));
    } else {
      g.plainQuadProgram.Use();
    }
    if (byLabel) g.profiler.Begin("canvas", QuadLabel(q), batch.count * 2);
    // The last argument is a byte offset into the index buffer: a batch starting at quad 5 begins
    // at 5 * 6 * 4 = 120.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.first * 6 * sizeof(uint32_t)));
    g.profiler.End();
    ++stats_.drawCalls;
    ++stats_.quadDrawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// The profiler completes the profile when it is asked for. The reference is to the backend's own
// copy, which later frames change.
const FrameProfile& GlBackend::LastProfile() {
  impl_->profiler.Resolve(lastProfile_);
  return lastProfile_;
}

std::optional<FrameImage> GlBackend::ReadFrame() {
  Impl& g = *impl_;
  FrameImage image;
  // Reads the screen area alone, in drawable pixels, so the image can differ in size from the game
  // screen.
  image.width = static_cast<int>(g.area.width);
  image.height = static_cast<int>(g.area.height);
  if (image.width <= 0 || image.height <= 0) return std::nullopt;
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // OpenGL returns the bottom row first, and the image keeps that order.
  glReadPixels(static_cast<GLint>(g.area.x), static_cast<GLint>(g.area.y), image.width, image.height, GL_RGBA,
               GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

}  // namespace platform
