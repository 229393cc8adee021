// A forward-only reader over JSON text, for the asset files that are mostly long lists of numbers
// (meshes): it reads values in place, with no tree built, several times faster than a parse into
// a document. The caller walks the structure it expects; anything else, or text that is not
// JSON, throws `JsonScanner::Error` with the byte where it went wrong.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class JsonScanner {
 public:
  struct Error {
    std::string what;
    size_t at;
  };
  enum class Kind { Object, Array, String, Number, Literal, End };

  explicit JsonScanner(std::string_view text);

  // What the next value is, after any white space.
  Kind Next();
  void BeginObject();
  // The next key of the object being read, or false after its closing brace.
  bool NextKey(std::string& key);
  void BeginArray();
  // True when the array being read has another element; false after its closing bracket.
  bool NextElement();
  std::string ReadString();
  double ReadNumber();
  // A number written as digits only (no sign, fraction or exponent), or false with nothing read.
  bool ReadWholeNumber(uint64_t& value);
  void SkipValue();
  // Only white space may follow.
  void ExpectEnd();

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  void SkipSpace();
  void Expect(char c);
  // Opens an object or array; Continues answers whether another member follows (reading the
  // comma before it) or the closing bracket (read, and the object or array closed).
  void Open(char bracket);
  bool Continues(char close);
  // The length of the number token at the cursor, checked against JSON's grammar.
  size_t NumberLength() const;
  void SkipLiteral();

  std::string_view text_;
  size_t at_ = 0;
  // Per open array or object: whether an element or member was already read (a comma is due).
  uint64_t started_ = 0;
  int depth_ = 0;
};

}  // namespace platform
