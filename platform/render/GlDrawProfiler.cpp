// Samples-passed queries around draw calls, in the desktop's and the browser's builds alike.
#include "platform/render/GlDrawProfiler.h"

namespace platform {
namespace {

// WebGL2 has no samples-passed query (only whether any sample passed): the browser's profile
// counts each draw's calls and triangles, and its fragments stay 0.
#ifdef __EMSCRIPTEN__
constexpr bool kCountsSamples = false;
void BeginSamples(GLuint) {}
void EndSamples() {}
uint64_t ReadSamples(GLuint) { return 0; }
#else
constexpr bool kCountsSamples = true;
void BeginSamples(GLuint query) { glBeginQuery(GL_SAMPLES_PASSED, query); }
void EndSamples() { glEndQuery(GL_SAMPLES_PASSED); }
uint64_t ReadSamples(GLuint query) {
  GLuint64 samples = 0;
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
  return samples;
}
#endif

}  // namespace

GlDrawProfiler::~GlDrawProfiler() {
  for (const Pending& p : pending_) spare_.push_back(p.query);
  if (!spare_.empty()) glDeleteQueries(static_cast<GLsizei>(spare_.size()), spare_.data());
}

void GlDrawProfiler::StartFrame(bool on, uint64_t screenPixels, FrameProfile& out) {
  if (recording_) Resolve(out);
  recording_ = on;
  frame_ = FrameProfile{screenPixels, {}};
}

void GlDrawProfiler::Begin(const char* pass, const std::string& label, uint64_t triangles) {
  if (!recording_) return;
  DrawCost& row = frame_.Row(pass, label);
  ++row.drawCalls;
  row.triangles += triangles;
  if (!kCountsSamples) return;
  GLuint query = 0;
  if (spare_.empty()) {
    glGenQueries(1, &query);
  } else {
    query = spare_.back();
    spare_.pop_back();
  }
  pending_.push_back({query, static_cast<size_t>(&row - frame_.rows.data())});
  BeginSamples(query);
  open_ = true;
}

void GlDrawProfiler::End() {
  if (!open_) return;
  EndSamples();
  open_ = false;
}

void GlDrawProfiler::Resolve(FrameProfile& out) {
  if (!recording_) return;
  for (const Pending& p : pending_) {
    frame_.rows[p.row].fragments += ReadSamples(p.query);
    spare_.push_back(p.query);
  }
  pending_.clear();
  out = frame_;
}

}  // namespace platform
