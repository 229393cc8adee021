// Writes the values of a config table file in the encoding TableBytesReader reads: the table
// tool exports with it, and tests build damaged files with it.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

class TableBytesWriter {
 public:
  void WriteInt32(std::int32_t value);
  void WriteSingle(float value);
  // A 7-bit length prefix (least significant group first), then the bytes of the text.
  void WriteString(std::string_view text);
  void WriteRaw(std::uint8_t byte) { bytes_.push_back(byte); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

 private:
  void WriteUInt32(std::uint32_t value);

  std::vector<std::uint8_t> bytes_;
};
