// How a force given to a rigidbody acts: a force or an acceleration over the step, or an
// impulse or a velocity change at once.
#pragma once

namespace platform {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace platform
