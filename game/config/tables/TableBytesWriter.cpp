// Little-endian values and length-prefixed strings for the table files.
#include "game/config/tables/TableBytesWriter.h"

#include <bit>

// Appends numbers and strings to a growing byte buffer in the little-endian form the table reader
// takes back.
void TableBytesWriter::WriteUInt32(std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void TableBytesWriter::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }

void TableBytesWriter::WriteSingle(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }

void TableBytesWriter::WriteString(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Each byte carries 7 bits, with the top bit set while more follow: 300 becomes AC 02. The cast
  // drops the bits above the lowest eight.
  while (length >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}
