// Float comparison within a tolerance.
#pragma once
#include <cmath>

namespace qlFW {

class FloatExtension {
 public:
  // True when val and targetVal differ by at most val1.
  static bool IsEqual(float val, float targetVal, float val1) { return std::fabs(val - targetVal) <= val1; }
};

}  // namespace qlFW
