// What one frame's drawing cost, as a backend measures it while asked to: for each pass (the 3D
// scene, its particles, the 2D canvas) and each thing drawn in it (a material, a panel), the draw
// calls, the triangles and the fragments that were shaded (those that passed the depth test).
// Overdraw is the fragments over the screen's pixels: 1.0 is every pixel shaded once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DrawCost {
  std::string pass;   // "scene", "particles" or "canvas"
  std::string label;  // "material / mesh" in the scene, the panel's path under its canvas
  uint64_t drawCalls = 0;
  uint64_t triangles = 0;
  uint64_t fragments = 0;
};

struct FrameProfile {
  uint64_t screenPixels = 0;
  std::vector<DrawCost> rows;  // in the order they were first drawn

  // The row of this pass and label, made when the frame first draws it.
  DrawCost& Row(const std::string& pass, const std::string& label);
  uint64_t Fragments() const;
  uint64_t FragmentsOf(const std::string& pass) const;
  double Overdraw() const;
};

}  // namespace platform
