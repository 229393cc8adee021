// Shader compilation with the driver's messages kept for the error.
#include "platform/render/GlProgram.h"

#include <stdexcept>
#include <vector>

#include "platform/render/GlShaderDialect.h"

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports counts the ending zero. With nothing to report it can be 0, and the
  // vector still holds one zero byte, so the return below reads an empty string and not past the
  // end.
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  // Asked once, at the first compile, which therefore needs a current context; the answer then
  // holds for each later shader.
  static const bool es = GlContextIsEs();
  const std::string text = ShaderSourceFor(source, es);
  const char* lines = text.c_str();
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log belongs to the shader object, so it is read before the delete.
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader '" + std::string(name) + "' does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) : name_(name) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // A shader that is still attached is only marked for deletion here, and goes when the program
  // does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(program_, true);
    // The destructor does not run for a constructor that throws, so the program is deleted by
    // hand.
    glDeleteProgram(program_);
    throw std::runtime_error("shader '" + name_ + "' does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  // A name the program does not use gives -1, which is kept as well; glUniform calls ignore that
  // location.
  if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
  return it->second;
}

}  // namespace platform
