// Reading a disc's or needle's z angle the way the operations compare it: in (-180, 180].
#pragma once

inline float NormalizedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
