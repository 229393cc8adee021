// Cody and Waite's reduction by pi/2 and Taylor polynomials short enough for the reduced range.
#include "platform/math/PortableTrig.h"

#include <cmath>

namespace platform::PortableTrig {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi/2 in two parts: the first exact in 33 bits, so k times it stays exact for any k below 2^20.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kSqrt3 = 1.73205080756887729353;
constexpr double kTanPiOver12 = 0.26794919243112270647;

// sin(r) and cos(r) for |r| <= pi/4: the next term is below 1e-19.
double SinReduced(double r) {
  const double z = r * r;
  // Horner over 1/n! with alternating signs, written out so every build folds the same constants.
  const double c3 = -1.0 / 6.0, c5 = 1.0 / 120.0, c7 = -1.0 / 5040.0, c9 = 1.0 / 362880.0, c11 = -1.0 / 39916800.0,
               c13 = 1.0 / 6227020800.0, c15 = -1.0 / 1307674368000.0, c17 = 1.0 / 355687428096000.0;
  return r + r * z * (c3 + z * (c5 + z * (c7 + z * (c9 + z * (c11 + z * (c13 + z * (c15 + z * c17)))))));
}

double CosReduced(double r) {
  const double z = r * r;
  const double c2 = -1.0 / 2.0, c4 = 1.0 / 24.0, c6 = -1.0 / 720.0, c8 = 1.0 / 40320.0, c10 = -1.0 / 3628800.0,
               c12 = 1.0 / 479001600.0, c14 = -1.0 / 87178291200.0, c16 = 1.0 / 20922789888000.0,
               c18 = -1.0 / 6402373705728000.0;
  return 1.0 + z * (c2 + z * (c4 + z * (c6 + z * (c8 + z * (c10 + z * (c12 + z * (c14 + z * (c16 + z * c18))))))));
}

// sin(x + quarter * pi/2).
double SinQuarters(double x, long quarter) {
  if (!std::isfinite(x)) return x - x;  // NaN
  const double k = std::floor(x * kTwoOverPi + 0.5);
  const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
  switch ((static_cast<long>(k) + quarter) & 3) {
    case 0: return SinReduced(r);
    case 1: return CosReduced(r);
    case 2: return -SinReduced(r);
    default: return -CosReduced(r);
  }
}

// atan(t) for |t| <= tan(pi/12): the next term is below 1e-19.
double AtanReduced(double t) {
  const double z = t * t;
  double sum = 0;
  for (int n = 37; n >= 3; n -= 2) sum = ((n / 2) % 2 == 0 ? 1.0 : -1.0) / n + z * sum;
  return t + t * z * sum;
}

double Atan(double x) {
  const bool negative = x < 0;
  double a = std::fabs(x);
  const bool inverted = a > 1;
  if (inverted) a = 1 / a;
  double offset = 0;
  if (a > kTanPiOver12) {  // atan(a) = pi/6 + atan((a sqrt3 - 1) / (a + sqrt3))
    a = (a * kSqrt3 - 1) / (a + kSqrt3);
    offset = kPi / 6;
  }
  double r = offset + AtanReduced(a);
  if (inverted) r = kPi / 2 - r;
  return negative ? -r : r;
}

}  // namespace

double Sin(double x) { return SinQuarters(x, 0); }
double Cos(double x) { return SinQuarters(x, 1); }

double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  if (x == 0)
    return y == 0 ? (std::signbit(x) ? std::copysign(kPi, y) : std::copysign(0.0, y)) : std::copysign(kPi / 2, y);
  if (std::isinf(x) || std::isinf(y)) return std::atan2(y, x);  // exact answers, alike everywhere
  const double a = Atan(y / x);
  if (x > 0) return a;
  return y < 0 || (y == 0 && std::signbit(y)) ? a - kPi : a + kPi;
}

}  // namespace platform::PortableTrig
