// The three strengths of a single haptic impact.
#pragma once

namespace platform {

enum class HapticImpact { Light, Medium, Heavy };

}  // namespace platform
