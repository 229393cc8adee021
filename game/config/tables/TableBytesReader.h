// Reads the values of a config table file: little-endian Int32 and Single, and strings with a
// 7-bit length prefix. It never reads past the end of its bytes: the first value that does not
// fit (or a malformed prefix, or text that is not UTF-8) stops the reader, and every later read
// answers a zero value. The caller checks Failed() and reports Error() with ErrorOffset().
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class TableBytesReader {
 public:
  explicit TableBytesReader(std::span<const std::uint8_t> bytes);

  std::int32_t ReadInt32();
  float ReadSingle();
  std::string ReadString();

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  // Where the value that could not be read starts.
  std::size_t ErrorOffset() const { return errorOffset_; }
  std::size_t Offset() const { return offset_; }
  // Stops the reader for a value that was read but makes no sense (a negative count, say).
  void Fail(std::size_t offset, std::string what);

 private:
  std::uint32_t ReadUInt32(const char* what);
  bool ReadLengthPrefix(std::uint32_t& length);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool failed_ = false;
  std::string error_;
  std::size_t errorOffset_ = 0;
};
