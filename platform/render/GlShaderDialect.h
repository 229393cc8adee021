// The backend's shaders are written once, in GLSL 3.30; an OpenGL ES 3.0 context (WebGL2) takes
// the same source with the ES version line and default precisions in place of the first line.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// True when the current context speaks OpenGL ES.
bool GlContextIsEs();
// `source` for the context: unchanged for desktop GL, its version line swapped for ES.
std::string ShaderSourceFor(std::string_view source, bool es);

}  // namespace platform
