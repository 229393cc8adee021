// Samples-passed queries around draw calls.
#include "platform/render/GlDrawProfiler.h"

namespace platform {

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
  GLuint query = 0;
  if (spare_.empty()) {
    glGenQueries(1, &query);
  } else {
    query = spare_.back();
    spare_.pop_back();
  }
  pending_.push_back({query, static_cast<size_t>(&row - frame_.rows.data())});
  glBeginQuery(GL_SAMPLES_PASSED, query);
  open_ = true;
}

void GlDrawProfiler::End() {
  if (!open_) return;
  glEndQuery(GL_SAMPLES_PASSED);
  open_ = false;
}

void GlDrawProfiler::Resolve(FrameProfile& out) {
  if (!recording_) return;
  for (const Pending& p : pending_) {
    GLuint64 samples = 0;
    glGetQueryObjectui64v(p.query, GL_QUERY_RESULT, &samples);
    frame_.rows[p.row].fragments += samples;
    spare_.push_back(p.query);
  }
  pending_.clear();
  out = frame_;
}

}  // namespace platform
