// The OpenGL context the game asks SDL for: 3.3 core, double-buffered, 24-bit depth, 8 bits a
// colour channel. Set before the window is made; the start-up benchmark's bare window asks for
// the same, so the two starts compare like with like.
#pragma once

namespace platform {

void SetSdlGlAttributes();

}  // namespace platform
