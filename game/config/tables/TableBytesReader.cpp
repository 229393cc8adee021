// Bounds-checked reading of table values; see the header for the failure rule.
#include "game/config/tables/TableBytesReader.h"

#include <bit>

#include "game/config/tables/Utf8.h"

namespace {
// Reads numbers and strings from a byte span, moving one shared offset past what it has taken. The
// number reads reinterpret the bits from ReadUInt32, and ReadString gets its length from
// ReadLengthPrefix. A failure is remembered and turns later reads into zero or empty values, so a
// caller can read several values and check once.
constexpr int kMaxPrefixBytes = 5;
// The largest signed 32-bit value; five groups of 7 bits could carry more, so the length needs
// this limit as well.
constexpr std::uint32_t kMaxStringLength = 0x7FFFFFFF;
}  // namespace

TableBytesReader::TableBytesReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

// Replaces any earlier error, which is why the reads test failed_ before they do anything else.
void TableBytesReader::Fail(std::size_t offset, std::string what) {
  failed_ = true;
  errorOffset_ = offset;
  error_ = std::move(what);
}

std::uint32_t TableBytesReader::ReadUInt32(const char* what) {
  if (failed_) return 0;
  // offset_ never passes the size, so the subtraction cannot wrap below zero.
  if (bytes_.size() - offset_ < 4) {
    Fail(offset_, std::string(what) + " needs 4 bytes, " + std::to_string(bytes_.size() - offset_) + " left");
    return 0;
  }
  std::uint32_t value = 0;
  // Goes from the last byte to the first, as the lowest byte is stored first: 01 02 00 00 gives
  // 513.
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[offset_ + i];
  offset_ += 4;
  return value;
}

std::int32_t TableBytesReader::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32("an Int32")); }

float TableBytesReader::ReadSingle() { return std::bit_cast<float>(ReadUInt32("a Single")); }

bool TableBytesReader::ReadLengthPrefix(std::uint32_t& length) {
  const std::size_t start = offset_;
  std::uint64_t value = 0;
  for (int i = 0; i < kMaxPrefixBytes; ++i) {
    if (offset_ >= bytes_.size()) {
      Fail(start, "string length prefix runs past the end of the file");
      return false;
    }
    const std::uint8_t byte = bytes_[offset_++];
    // Each byte adds 7 bits, lowest group first: AC 02 gives 44 + 2 * 128 = 300. The fifth group
    // reaches past bit 31, hence the 64-bit value.
    value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      if (value > kMaxStringLength) {
        Fail(start, "string length prefix gives a negative length");
        return false;
      }
      length = static_cast<std::uint32_t>(value);
      return true;
    }
  }
  Fail(start, "string length prefix is longer than 5 bytes");
  return false;
}

std::string TableBytesReader::ReadString() {
  if (failed_) return {};
  const std::size_t start = offset_;
  std::uint32_t length = 0;
  if (!ReadLengthPrefix(length)) return {};
  // Compared before the string is built, so a damaged length cannot cause a huge allocation.
  if (bytes_.size() - offset_ < length) {
    Fail(start, "string of " + std::to_string(length) + " bytes runs past the end of the file (" +
                    std::to_string(bytes_.size() - offset_) + " bytes left)");
    return {};
  }
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  if (!Utf8::IsValid(text)) {
    Fail(start, "string is not valid UTF-8 text");
    return {};
  }
  offset_ += length;
  return text;
}
