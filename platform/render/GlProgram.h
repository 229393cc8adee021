// An OpenGL shader program built from vertex and fragment sources, with its uniforms looked up
// once by name. Internal to the GL backend (needs a current context).
#pragma once
#include "platform/render/GlApi.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class GlProgram {
 public:
  // Throws std::runtime_error with the driver's log when a stage does not compile or link:
  // the sources are ours, so that is a broken build, not bad data.
  GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);

 private:
  GLuint program_ = 0;
  std::string name_;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace platform
