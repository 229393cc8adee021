// Reading JSON text in place.
#include "platform/assets/JsonScanner.h"

#include <charconv>

namespace platform {
namespace {

// Must not exceed 64: started_ holds one bit per open level, picked by depth_ % 64. Depths 1 to 64
// each get their own bit (64 uses bit 0); a 65th level would share the bit of level 1. The limit
// also bounds the recursion in SkipValue.
constexpr int kMaxDepth = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Lead byte first, then six bits per continuation byte: 0x20AC takes the three-byte branch and
// becomes E2 82 AC. Surrogate values must be ruled out by the caller.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

JsonScanner::JsonScanner(std::string_view text) : text_(text) {}

void JsonScanner::Fail(const std::string& what) const { throw Error{what, at_}; }

void JsonScanner::SkipSpace() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
    ++at_;
}

void JsonScanner::Expect(char c) {
  SkipSpace();
  if (at_ >= text_.size() || text_[at_] != c) Fail(std::string("expected '") + c + "'");
  ++at_;
}

// Moves past white space only, so it can be called repeatedly before a read. Literal also covers
// characters that start no value, such as a stray ']'; SkipLiteral rejects those.
JsonScanner::Kind JsonScanner::Next() {
  SkipSpace();
  if (at_ >= text_.size()) return Kind::End;
  char c = text_[at_];
  if (c == '{') return Kind::Object;
  if (c == '[') return Kind::Array;
  if (c == '"') return Kind::String;
  if (c == '-' || IsDigit(c)) return Kind::Number;
  return Kind::Literal;
}

void JsonScanner::Open(char bracket) {
  Expect(bracket);
  if (++depth_ > kMaxDepth) Fail("nested too deep");
  // Clears what an earlier sibling at this depth left behind. Without it, the second inner array
  // of [[1],[2]] would demand a comma before its 2.
  started_ &= ~(1ull << (depth_ % 64));
}

// The closing bracket is tested before the comma, so empty containers end at once. In "[1,]" the
// comma is taken and true returned; the read of the next value then fails on the ']'.
bool JsonScanner::Continues(char close) {
  SkipSpace();
  if (at_ < text_.size() && text_[at_] == close) {
    ++at_;
    --depth_;
    return false;
  }
  uint64_t bit = 1ull << (depth_ % 64);
  if (started_ & bit) Expect(',');
  started_ |= bit;
  return true;
}

void JsonScanner::BeginObject() { Open('{'); }

// The caller must read or skip the value before asking for the next key, since the next call
// expects a comma or the closing brace. On false, `key` keeps its old content.
bool JsonScanner::NextKey(std::string& key) {
  if (!Continues('}')) return false;
  if (Next() != Kind::String) Fail("a key must be a string");
  key = ReadString();
  Expect(':');
  return true;
}

void JsonScanner::BeginArray() { Open('['); }

bool JsonScanner::NextElement() { return Continues(']'); }

std::string JsonScanner::ReadString() {
  Expect('"');
  std::string out;
  while (true) {
    if (at_ >= text_.size()) Fail("a string is not closed");
    char c = text_[at_++];
    if (c == '"') return out;
    // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would compare as
    // negative and be refused.
    if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at_ >= text_.size()) Fail("a string is not closed");
    char e = text_[at_++];
    switch (e) {
      case '"':
      case '\\':
      case '/': out += e; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto hex4 = [this] {
          uint32_t v = 0;
          for (int i = 0; i < 4; ++i) {
            int h = at_ < text_.size() ? HexValue(text_[at_]) : -1;
            if (h < 0) Fail("a bad \\u escape");
            v = v * 16 + static_cast<uint32_t>(h);
            ++at_;
          }
          return v;
        };
        uint32_t code = hex4();
        if (code >= 0xD800 && code < 0xDC00) {  // a surrogate pair
          if (text_.substr(at_, 2) != "\\u") Fail("a lone surrogate in a \\u escape");
          at_ += 2;
          uint32_t low = hex4();
          if (low < 0xDC00 || low > 0xDFFF) Fail("a lone surrogate in a \\u escape");
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
          Fail("a lone surrogate in a \\u escape");
        }
        AppendUtf8(out, code);
        break;
      }
      default: Fail("a bad escape in a string");
    }
  }
}

// Answers 0 for a malformed number and leaves the cursor alone; callers advance only after
// converting the token.
size_t JsonScanner::NumberLength() const {
  size_t i = at_;
  auto digits = [&] {
    size_t start = i;
    while (i < text_.size() && IsDigit(text_[i])) ++i;
    return i - start;
  };
  if (i < text_.size() && text_[i] == '-') ++i;
  // Nothing may follow a leading zero but a fraction or exponent: "01" yields length 1, and the
  // leftover 1 fails at the next expected comma, bracket or end.
  if (i < text_.size() && text_[i] == '0') {
    ++i;
  } else if (digits() == 0) {
    return 0;
  }
  if (i < text_.size() && text_[i] == '.') {
    ++i;
    if (digits() == 0) return 0;
  }
  if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
    ++i;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
    if (digits() == 0) return 0;
  }
  return i - at_;
}

double JsonScanner::ReadNumber() {
  if (Next() != Kind::Number) Fail("expected a number");
  size_t length = NumberLength();
  if (length == 0) Fail("a malformed number");
  double value = 0;
  std::from_chars_result r = std::from_chars(text_.data() + at_, text_.data() + at_ + length, value);
  if (r.ec != std::errc()) Fail("a number out of range");
  at_ += length;
  return value;
}

// On false the cursor still stands at the value, so the caller can try ReadNumber instead. That
// covers "12.5", "-3" and digits too large for 64 bits; a malformed number throws.
bool JsonScanner::ReadWholeNumber(uint64_t& value) {
  if (Next() != Kind::Number) return false;
  size_t length = NumberLength();
  if (length == 0) Fail("a malformed number");
  std::string_view token = text_.substr(at_, length);
  if (token.find_first_not_of("0123456789") != std::string_view::npos) return false;
  std::from_chars_result r = std::from_chars(token.data(), token.data() + token.size(), value);
  if (r.ec != std::errc()) return false;
  at_ += length;
  return true;
}

void JsonScanner::SkipLiteral() {
  // Only the prefix is compared; in "truex" the x is left for the following read to reject.
  for (std::string_view word : {"true", "false", "null"}) {
    if (text_.substr(at_, word.size()) == word) {
      at_ += word.size();
      return;
    }
  }
  Fail("an unexpected character");
}

// Strings and numbers go through the full readers, so malformed text throws even in parts the
// caller ignores.
void JsonScanner::SkipValue() {
  std::string ignored;
  switch (Next()) {
    case Kind::Object:
      BeginObject();
      while (NextKey(ignored)) SkipValue();
      break;
    case Kind::Array:
      BeginArray();
      while (NextElement()) SkipValue();
      break;
    case Kind::String: ReadString(); break;
    case Kind::Number: ReadNumber(); break;
    case Kind::Literal: SkipLiteral(); break;
    case Kind::End: Fail("the text ends early");
  }
}

void JsonScanner::ExpectEnd() {
  if (Next() != Kind::End) Fail("more text after the end");
}

}  // namespace platform
