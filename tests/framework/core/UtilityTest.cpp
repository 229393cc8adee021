// Colour conversions and the tolerant float comparison.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/ColorExtension.h"
#include "framework/core/FloatExtension.h"

namespace {

using platform::Color;
using qlFW::Utility::ColorExtension;

// Compares each channel with a small tolerance, since a hex pair divided by 255 may round
// differently from a literal such as 0.2f.
void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(ColorExtension, HexTextBecomesAColour) {
  struct Case {
    const char* hex;
    Color expected;
  };
  // Short text is filled up with F on the right: "#33669" becomes 33669F, so blue is 9F, and empty
  // text becomes FFFFFF, which is white. Alpha is read only from a full fourth pair and is
  // otherwise 1.
  const Case cases[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"FF00", {1, 0, 1, 1}},  // padded with F to six digits
      {"00FF0080", {0, 1, 0, 128 / 255.0f}},
      {"#33669", {0.2f, 0.4f, 0x9F / 255.0f, 1}},
      {"", {1, 1, 1, 1}},
      {"ff8000", {1, 128 / 255.0f, 0, 1}},
      {"1020304", {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}},  // seven digits: no alpha pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    ExpectColorNear(ColorExtension::HexToColor(c.hex), c.expected);
  }
}

TEST(ColorExtension, TextThatIsNotHexadecimalIsRefused) {
  // A lenient number parser could let some of these through, such as the sign in "-10000" or the
  // blank in "#12 456". The last one is wrong only in its alpha pair, so that pair needs checking
  // too.
  for (const char* bad : {"GG0000", "#12 456", "-10000", "00FF00zz"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ColorExtension::HexToColor(bad), std::invalid_argument);
  }
}

TEST(ColorExtension, AColourBecomesUpperCaseRgbaHexAndReadsBack) {
  EXPECT_EQ(ColorExtension::ColorToHex(Color::White()), "FFFFFFFF");
  // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128, or 80 in hex, and 0.2 * 255
  // = 51 is 33.
  EXPECT_EQ(ColorExtension::ColorToHex({0, 0.5f, 0.2f, 0}), "00803300");
  EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::clearColor), "FFFFFF00");
  // Channels outside 0 to 1 are clamped first: 1.4 gives FF and -0.2 gives 00.
  EXPECT_EQ(ColorExtension::ColorToHex({1.4f, -0.2f, 0, 1}), "FF0000FF");
  // Only eight upper-case digits can come back unchanged, because the output has that form
  // whatever the input looked like.
  for (const char* hex : {"12AB34CD", "00000000", "7F807F80"})
    EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::HexToColor(hex)), hex);
}

TEST(FloatExtension, IsEqualWithinTheTolerance) {
  EXPECT_TRUE(qlFW::FloatExtension::IsEqual(1.0f, 1.05f, 0.1f));
  EXPECT_FALSE(qlFW::FloatExtension::IsEqual(1.0f, 1.2f, 0.1f));
  // With a tolerance of zero, equal values must still match, so a strict "less than" would fail
  // here.
  EXPECT_TRUE(qlFW::FloatExtension::IsEqual(-2.0f, -2.0f, 0));
}

}  // namespace
