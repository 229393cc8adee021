// Sums over a frame's draw costs.
#include "platform/render/DrawProfile.h"

namespace platform {

// A linear search by both names. The reference points into the vector, so it is good only until a
// later call adds a row.
DrawCost& FrameProfile::Row(const std::string& pass, const std::string& label) {
  for (DrawCost& row : rows)
    if (row.pass == pass && row.label == label) return row;
  rows.push_back({pass, label});
  return rows.back();
}

uint64_t FrameProfile::Fragments() const {
  uint64_t sum = 0;
  for (const DrawCost& row : rows) sum += row.fragments;
  return sum;
}

uint64_t FrameProfile::FragmentsOf(const std::string& pass) const {
  uint64_t sum = 0;
  for (const DrawCost& row : rows)
    if (row.pass == pass) sum += row.fragments;
  return sum;
}

double FrameProfile::Overdraw() const {
  // With no screen size recorded the answer is 0, not a division by zero; 3000 fragments over 2000
  // pixels give 1.5.
  return screenPixels ? static_cast<double>(Fragments()) / static_cast<double>(screenPixels) : 0.0;
}

}  // namespace platform
