// Well-formedness check after the table in the Unicode standard (chapter 3, "Well-Formed UTF-8").
#include "game/config/tables/Utf8.h"

#include <cstdint>

namespace Utf8 {
namespace {

// Bounds of the second byte for a lead byte; the remaining bytes are always 0x80..0xBF.
struct LeadRule {
  int length;
  uint8_t secondMin;
  uint8_t secondMax;
};

bool RuleFor(uint8_t lead, LeadRule& rule) {
  if (lead >= 0xC2 && lead <= 0xDF)
    rule = {2, 0x80, 0xBF};
  else if (lead == 0xE0)
    rule = {3, 0xA0, 0xBF};
  else if (lead == 0xED)
    rule = {3, 0x80, 0x9F};  // no surrogates
  else if (lead >= 0xE1 && lead <= 0xEF)
    rule = {3, 0x80, 0xBF};
  else if (lead == 0xF0)
    rule = {4, 0x90, 0xBF};
  else if (lead >= 0xF1 && lead <= 0xF3)
    rule = {4, 0x80, 0xBF};
  else if (lead == 0xF4)
    rule = {4, 0x80, 0x8F};  // nothing above U+10FFFF
  else
    return false;
  return true;
}

}  // namespace

bool IsValid(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    LeadRule rule{};
    if (!RuleFor(lead, rule) || text.size() - i < static_cast<size_t>(rule.length)) return false;
    auto second = static_cast<uint8_t>(text[i + 1]);
    if (second < rule.secondMin || second > rule.secondMax) return false;
    for (int k = 2; k < rule.length; ++k) {
      auto next = static_cast<uint8_t>(text[i + k]);
      if (next < 0x80 || next > 0xBF) return false;
    }
    i += rule.length;
  }
  return true;
}

}  // namespace Utf8
