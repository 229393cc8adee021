// The in-place JSON reader: it walks what JSON allows, with the escapes and number forms, and
// refuses what JSON does not, naming the byte.
#include "platform/assets/JsonScanner.h"

#include <gtest/gtest.h>

namespace {

using platform::JsonScanner;

// Reads any document into a compact echo, to compare what the scanner saw.
std::string Echo(JsonScanner& in) {
  // Next() only tells which kind of value follows; each branch then has to consume that value, or
  // the caller's loop would meet it again.
  switch (in.Next()) {
    case JsonScanner::Kind::Object: {
      // The key is local to each level of the recursion, so a nested object cannot overwrite the
      // key its parent is still writing out.
      std::string out = "{", key;
      in.BeginObject();
      while (in.NextKey(key)) out += key + ":" + Echo(in) + ";";
      return out + "}";
    }
    case JsonScanner::Kind::Array: {
      std::string out = "[";
      in.BeginArray();
      while (in.NextElement()) out += Echo(in) + ",";
      return out + "]";
    }
    case JsonScanner::Kind::String: return "'" + in.ReadString() + "'";
    case JsonScanner::Kind::Number: {
      uint64_t whole = 0;
      // Tried first. When it answers false the number has to be still unread, because ReadNumber
      // then takes the same text. The # in the echo shows which way was taken: 10 gives #10, while
      // -0 and -2.5 come out plain.
      if (in.ReadWholeNumber(whole)) return "#" + std::to_string(whole);
      char text[32];
      std::snprintf(text, sizeof text, "%g", in.ReadNumber());
      return text;
    }
    // true, false and null all echo as "lit", so the tests see that a literal was passed over, not
    // which one.
    default: in.SkipValue(); return "lit";
  }
}

std::string EchoAll(std::string_view text) {
  JsonScanner in(text);
  std::string out = Echo(in);
  // Echo stops after one value, so this call is what refuses "[1] 2".
  in.ExpectEnd();
  return out;
}

TEST(JsonScanner, ReadsWhatJsonAllows) {
  // 18446744073709551615 is the largest 64-bit unsigned value; read as a double it would lose its
  // last digits.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": [1, -2.5, 3e2, 0.125E-1], "b": {}, "c": []})", "{a:[#1,-2.5,300,0.0125,];b:{};c:[];}"},
      {" \n\t[ true , false,null ] \r\n", "[lit,lit,lit,]"},
      {R"(["q\"b\\s\/n\n", "\u00e9\ud83d\ude00"])", "['q\"b\\s/n\n','\xC3\xA9\xF0\x9F\x98\x80',]"},
      {"[0, -0, 10, 18446744073709551615]", "[#0,-0,#10,#18446744073709551615,]"},
      {R"([[[["deep"]]]])", "[[[['deep',],],],]"},
  };
  for (const auto& [text, echo] : cases) EXPECT_EQ(EchoAll(text), echo) << text;
}

TEST(JsonScanner, RefusesWhatJsonDoesNotAndNamesTheByte) {
  // The last column is a byte offset from zero. A malformed number is reported where it starts, an
  // unclosed string at the end of the text. In "[01]" the 0 is already a complete number, so the 1
  // at byte 2 stands where a comma should be.
  const std::tuple<const char*, const char*, size_t> cases[] = {
      {"{positions", "a key must be a string", 1},
      {"[1 2]", "expected ','", 3},
      {"[1,]", "an unexpected character", 3},
      {"[01]", "expected ','", 2},
      {"[1.]", "a malformed number", 1},
      {"[-]", "a malformed number", 1},
      {"[nan]", "an unexpected character", 1},
      {"[\"open", "a string is not closed", 6},
      {"[\"\\x\"]", "a bad escape in a string", 4},
      {"[\"\\ud800\"]", "a lone surrogate in a \\u escape", 8},
      {"[\"a\nb\"]", "a control character in a string", 4},
      {"[1e999]", "a number out of range", 1},
      {"[1] 2", "more text after the end", 4},
      {"[", "the text ends early", 1},
  };
  for (const auto& [text, what, at] : cases) {
    try {
      EchoAll(text);
      // Records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const JsonScanner::Error& e) {
      EXPECT_EQ(e.what, what) << text;
      EXPECT_EQ(e.at, at) << text;
    }
  }
  std::string deep(100, '[');
  EXPECT_THROW(EchoAll(deep), JsonScanner::Error) << "nesting past the limit";
}

}  // namespace
