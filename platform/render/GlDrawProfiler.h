// The GL backend's measure of what each draw costs: a GL_SAMPLES_PASSED query around every draw
// call while profiling, summed into the frame's rows by pass and label. The queries are read
// when the profile is asked for or at the next frame's start, so measuring does not stall the
// frame it measures unless someone looks at it at once. Internal to the GL backend.
#pragma once
#include "platform/render/GlApi.h"

#include <string>
#include <vector>

#include "platform/render/DrawProfile.h"

namespace platform {

class GlDrawProfiler {
 public:
  GlDrawProfiler() = default;
  ~GlDrawProfiler();
  GlDrawProfiler(const GlDrawProfiler&) = delete;
  GlDrawProfiler& operator=(const GlDrawProfiler&) = delete;

  // Ends the frame being recorded (its queries are read into `out`) and starts recording a new
  // one when `on`.
  void StartFrame(bool on, uint64_t screenPixels, FrameProfile& out);
  bool Recording() const { return recording_; }
  // Brackets one draw call of `triangles` triangles; nothing happens while not recording.
  void Begin(const char* pass, const std::string& label, uint64_t triangles);
  void End();
  // Reads the recorded queries into `out` (waiting for the device), leaving nothing pending.
  void Resolve(FrameProfile& out);

 private:
  struct Pending {
    GLuint query;
    size_t row;
  };
  bool recording_ = false;
  bool open_ = false;
  FrameProfile frame_;
  std::vector<Pending> pending_;
  std::vector<GLuint> spare_;
};

}  // namespace platform
