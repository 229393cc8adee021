// RGBA colour with float channels in [0, 1].
#pragma once
#include <cstdint>

namespace platform {

// Holds a colour as four plain floats with arithmetic channel by channel, alpha included. The
// operators do not clamp, so sums can pass 1 and differences can fall below 0; the interpolation
// relies on that when a channel decreases.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

  // From 8-bit channels, as colour pickers and hex strings give them.
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    // Dividing by 255 and not 256 makes a full byte exactly 1.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // Alpha is scaled too: White() * 0.5f is half transparent as well as grey.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Exact comparison: colours that differ only by rounding are unequal.
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
  // Outside 0 to 1 the result is x or y.
  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t)); }
};

}  // namespace platform
