// The version line of the shaders, per context.
#include "platform/render/GlShaderDialect.h"

#include "platform/render/GlApi.h"

namespace platform {

// ES contexts must begin their version string with these words, while desktop ones begin with the
// number. Without a string the answer is false.
bool GlContextIsEs() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version && std::string_view(version).starts_with("OpenGL ES");
}

// For ES the first line is dropped unread, so a source must open with its version line, with
// nothing else on it.
std::string ShaderSourceFor(std::string_view source, bool es) {
  if (!es) return std::string(source);
  const size_t lineEnd = source.find('\n');
  std::string_view body = lineEnd == std::string_view::npos ? std::string_view{} : source.substr(lineEnd + 1);
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n" + std::string(body);
}

}  // namespace platform
