// Uploads and frees GPU copies.
#include "platform/render/GlResourceCache.h"

#include <cstring>
#include <vector>

#include "platform/render/BlockCodec.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// From EXT_texture_compression_s3tc, which the WebGL2 headers leave out.
constexpr GLenum kCompressedRgbDxt1 = 0x83F0;
constexpr GLenum kCompressedRgbaDxt5 = 0x83F3;
#ifdef __EMSCRIPTEN__
constexpr bool kSwizzles = false;  // core since OpenGL 3.3, and missing from WebGL2
#else
// With swizzles an Alpha8 picture stays at one byte a pixel; without them Upload expands it to
// RGBA8.
constexpr bool kSwizzles = true;
#endif
// Pictures this small go up decoded even where the driver takes blocks: they save a few kilobytes
// as blocks, and they are the particles' and the fragments' pictures, drawn over and over, where
// a renderer without texture hardware decodes a block at every fetch.
constexpr long kLargestDecodedBlockPicture = 64 * 64;

// A core profile has no single extension string to search, so the names are fetched one by one by
// index.
bool HasExtension(const char* wanted) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const char* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && std::strcmp(name, wanted) == 0) return true;
  }
  return false;
}

bool DriverSamplesS3tc() {
  // The browser's name for it, as emscripten hands it on, or the desktop's.
  return HasExtension("GL_WEBGL_compressed_texture_s3tc") || HasExtension("GL_EXT_texture_compression_s3tc");
}

// The attributes take 3 + 3 + 2 + 4 = 12 floats, a stride of 48 bytes. Padding or a new field in
// Vertex stops the build here, as a reminder to revisit the attribute list in MeshFor.
static_assert(sizeof(Vertex) == 12 * sizeof(float), "vertices are uploaded as they lie in memory");

void FreeMesh(const GlResourceCache::GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vertexBuffer);
  glDeleteBuffers(1, &m.indexBuffer);
}

void VertexAttribute(GLuint index, GLint size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GlResourceCache::GlResourceCache(BlockUploads blocks) {
  // The driver is asked only when blocks are wanted; with Decoded the flag stays false and Upload
  // unpacks each block picture.
  s3tc_ = blocks == BlockUploads::WhereSupported && DriverSamplesS3tc();
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and with this single level the texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Deletes GL objects, so the context must still be current when the cache goes.
GlResourceCache::~GlResourceCache() {
  for (auto& [id, entry] : meshes_) FreeMesh(entry.gpu);
  for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &white_);
}

// Looked up by the mesh's id alone, so a mesh already here is not uploaded again. The reference
// stays good while other meshes are added, since the map does not move its elements, but it ends
// when Collect drops this entry.
const GlResourceCache::GpuMesh& GlResourceCache::MeshFor(const Mesh& mesh) {
  auto it = meshes_.find(mesh.Id());
  if (it != meshes_.end()) return it->second.gpu;
  // Only a weak reference is held, so the cache does not keep the mesh alive and Collect can tell
  // when it has gone.
  MeshEntry entry{mesh.weak_from_this(), {}};
  GpuMesh& m = entry.gpu;
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Vertex)),
               mesh.Vertices().data(), GL_STATIC_DRAW);
  // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
  // buffer has to be bound before these.
  VertexAttribute(0, 3, offsetof(Vertex, position));
  VertexAttribute(1, 3, offsetof(Vertex, normal));
  VertexAttribute(2, 2, offsetof(Vertex, uv));
  VertexAttribute(3, 4, offsetof(Vertex, color));
  // A mat4 attribute takes four locations, one per column. Divisor 1 moves them on once per
  // instance instead of once per vertex.
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(4 + column);
    glVertexAttribDivisor(4 + column, 1);
  }
  glGenBuffers(1, &m.indexBuffer);
  // The index buffer binding is part of the vertex array's state, so it is made while the array is
  // bound, and the array is unbound afterwards so that later bindings do not change it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  m.indexCount = static_cast<GLsizei>(mesh.Indices().size());
  glBindVertexArray(0);
  return meshes_.emplace(mesh.Id(), std::move(entry)).first->second.gpu;
}

// Returns the name without promising that it is bound: an up-to-date texture makes no GL call
// here, while a changed one is left bound to the active unit.
GLuint GlResourceCache::TextureFor(const Texture* texture) {
  if (!texture) return white_;
  // Creates an empty entry on first sight, with name 0 and both revisions 0; the upload below then
  // follows from the texture's pixel revision differing from 0.
  TextureEntry& entry = textures_[texture->Id()];
  if (!entry.name) {
    entry.owner = texture->weak_from_this();
    glGenTextures(1, &entry.name);
  }
  // Upload ends by setting the sampling too, so one of the two branches is enough even when both
  // revisions have moved.
  if (entry.pixelsRevision != texture->PixelsRevision())
    Upload(*texture, entry);
  else if (entry.revision != texture->Revision())
    SetSampling(*texture, entry);
  return entry.name;
}

void GlResourceCache::Upload(const Texture& texture, TextureEntry& entry) const {
  glBindTexture(GL_TEXTURE_2D, entry.name);
  // Rows are tightly packed. With GL's default alignment of 4, a one-byte picture 5 pixels wide
  // would be read as 8 bytes a row, skewing the picture and running past its end.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const PixelFormat format = texture.Format();
  const std::vector<uint8_t>& pixels = texture.Pixels();
  const GLsizei w = texture.Width(), h = texture.Height();
  const bool coverage = format == PixelFormat::Alpha8 && kSwizzles;
  // The limit is 4096 pixels and itself still decoded: a 64 x 64 picture goes up as RGBA8, a 128 x
  // 64 one as blocks.
  if (IsBlockFormat(format) && s3tc_ && static_cast<long>(w) * h > kLargestDecodedBlockPicture) {
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, format == PixelFormat::Bc1 ? kCompressedRgbDxt1 : kCompressedRgbaDxt5, w,
                           h, 0, static_cast<GLsizei>(pixels.size()), pixels.data());
  } else if (coverage) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  } else if (format == PixelFormat::Rgba8) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 BlockCodec::ToRgba8(format, w, h, pixels).data());
  }
#ifndef __EMSCRIPTEN__
  // Set either way: the same GL texture may hold another format after new pixels.
  const GLint whiteWithAlpha[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED}, asStored[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  // Coverage sits in the red channel, so the shader reads (1, 1, 1, red), the same white with
  // alpha for which it needs no special case.
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, coverage ? whiteWithAlpha : asStored);
#endif
  entry.pixelsRevision = texture.PixelsRevision();
  // The GL copy is the one drawn from; a picture from a file can make its pixels again if asked.
  texture.ReleasePixels();
  // Needed after a first upload even if no setting was touched: a new GL texture expects mipmaps,
  // and only level 0 is given.
  SetSampling(texture, entry);
}

void GlResourceCache::SetSampling(const Texture& texture, TextureEntry& entry) {
  glBindTexture(GL_TEXTURE_2D, entry.name);
  GLint filter = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  entry.revision = texture.Revision();
}

// Tests each owner and deletes the GL objects before the entry holding their names is erased.
// Needs the current context, and ends references from MeshFor to the meshes it drops.
void GlResourceCache::Collect() {
  std::erase_if(meshes_, [](auto& item) {
    if (!item.second.owner.expired()) return false;
    FreeMesh(item.second.gpu);
    return true;
  });
  std::erase_if(textures_, [](auto& item) {
    if (!item.second.owner.expired()) return false;
    glDeleteTextures(1, &item.second.name);
    return true;
  });
}

}  // namespace platform
