// Sine, cosine and arc tangent worked out with the four operations and the square root alone, so
// that every build of the game (the desktop's glibc, the browser's musl) gets the same last bit:
// the C libraries' own functions differ there now and then, and a rotation read back one bit off
// can tip a gauge's turn a physics step later. Accurate to about 1e-16 for the arguments a game
// gives them (radians within a few thousand turns).
#pragma once

namespace platform::PortableTrig {

double Sin(double x);
double Cos(double x);
double Atan2(double y, double x);

}  // namespace platform::PortableTrig
