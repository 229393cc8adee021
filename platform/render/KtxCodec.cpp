// The KTX 1.1 layout: a 12-byte identifier, thirteen 32-bit header fields, key and value pairs,
// then each level's byte count and bytes.
#include "platform/render/KtxCodec.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/render/Gunzip.h"
#include "platform/render/Texture.h"

namespace platform::KtxCodec {
namespace {

constexpr std::array<uint8_t, 12> kIdentifier{0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
// Read32 takes the low byte first, so a file written little-endian gives this value and a
// big-endian one gives 0x01020304, which ParseHeader refuses.
constexpr uint32_t kLittleEndian = 0x04030201;
constexpr uint32_t kRgbDxt1 = 0x83F0, kRgbaDxt5 = 0x83F3, kRgb = 0x1907, kRgba = 0x1908;
constexpr int kMaxSide = 8192;
// The largest picture, 8192 x 8192 in BC3 at one byte a pixel, takes 64 MiB, which leaves 16 MiB
// for the header and key values. It bounds what Gunzip may unpack.
constexpr size_t kMaxFileBytes = size_t{80} << 20;  // a file of the largest picture fits
// Says which way the rows run: s to the right, t up, so the first row is the bottom one.
constexpr char kOrientation[] = "KTXorientation\0S=r,T=u";

// In file order, as ParseHeader and Encode both index by position: kPixelWidth is 6, so it lies at
// byte 12 + 6 * 4 = 36.
enum Field {
  kEndianness,
  kGlType,
  kGlTypeSize,
  kGlFormat,
  kGlInternalFormat,
  kGlBaseInternalFormat,
  kPixelWidth,
  kPixelHeight,
  kPixelDepth,
  kArrayElements,
  kFaces,
  kMipLevels,
  kKeyValueBytes,
  kFieldCount
};
// 12 + 13 * 4 = 64 bytes.
constexpr size_t kHeaderBytes = kIdentifier.size() + kFieldCount * 4;

uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
void Append32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::optional<PixelFormat> FormatOf(uint32_t internalFormat) {
  if (internalFormat == kRgbDxt1) return PixelFormat::Bc1;
  if (internalFormat == kRgbaDxt5) return PixelFormat::Bc3;
  return std::nullopt;
}

// The picture's format and size, and where its blocks start; `blocks` is left empty.
std::optional<std::pair<Image, size_t>> ParseHeader(const std::vector<uint8_t>& bytes, std::string& why) {
  // The length is tested first, so the identifier and all the fields can be read without further
  // checks.
  if (bytes.size() < kHeaderBytes || !std::equal(kIdentifier.begin(), kIdentifier.end(), bytes.begin())) {
    why = "not a KTX 1.1 file";
    return std::nullopt;
  }
  uint32_t field[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) field[i] = Read32(&bytes[kIdentifier.size() + static_cast<size_t>(i) * 4]);
  std::optional<PixelFormat> format = FormatOf(field[kGlInternalFormat]);
  if (field[kEndianness] != kLittleEndian) {
    why = "not little-endian";
  } else if (field[kGlType] != 0 || field[kGlFormat] != 0 || !format) {
    // Type and format are both 0 for compressed data; the internal format then names the kind of
    // block.
    why = "not BC1 or BC3 blocks";
  } else if (field[kPixelWidth] < 1 || field[kPixelWidth] > kMaxSide || field[kPixelHeight] < 1 ||
             field[kPixelHeight] > kMaxSide) {
    why = "a size out of 1 to 8192 pixels a side";
  } else if (field[kPixelDepth] != 0 || field[kArrayElements] != 0 || field[kFaces] != 1 || field[kMipLevels] > 1) {
    why = "not a single 2D picture of one level";
  }
  // An empty `why` is the sign of success, so callers must pass it in empty. Past this point
  // `format` is known to hold a value.
  if (!why.empty()) return std::nullopt;
  Image image{*format, static_cast<int>(field[kPixelWidth]), static_cast<int>(field[kPixelHeight]), {}};
  const size_t expected = ByteSize(image.format, image.width, image.height);
  const size_t rest = bytes.size() - kHeaderBytes;
  const size_t keyValues = field[kKeyValueBytes];
  // The order matters, as the sizes are unsigned: each subtraction is made only after the test
  // that keeps it from wrapping, and the count is read only once its 4 bytes are known to be
  // there. Bytes after the blocks are accepted.
  if (keyValues > rest || rest - keyValues < 4 || Read32(&bytes[kHeaderBytes + keyValues]) != expected ||
      rest - keyValues - 4 < expected) {
    why = "its blocks are cut short or their count is wrong";
    return std::nullopt;
  }
  return std::pair{std::move(image), kHeaderBytes + keyValues + 4};
}

// The KTX bytes of a file, unpacked first when it is gzipped ("NAME.ktx.gz").
std::optional<std::vector<uint8_t>> KtxBytes(std::vector<uint8_t> file, const std::string& path, std::string& why) {
  // Decided by the name alone, not by the bytes.
  if (!std::string_view(path).ends_with(".gz")) return file;
  return Gunzip(file, kMaxFileBytes, why);
}

// The blocks of a file read again, taken out of its bytes in place.
std::vector<uint8_t> BlocksOf(const std::string& path, const Image& wanted) {
  std::optional<std::vector<uint8_t>> file = ReadFileBytes(path);
  std::string why;
  std::optional<std::vector<uint8_t>> unpacked = file ? KtxBytes(std::move(*file), path, why) : std::nullopt;
  // Each failure here gives an empty vector and drops `why`; the loader made in Decode logs one
  // message for them all.
  if (!unpacked) return {};
  std::vector<uint8_t>& bytes = *unpacked;
  std::optional<std::pair<Image, size_t>> header = ParseHeader(bytes, why);
  // The texture was made with the earlier format and size, so a file replaced by another kind of
  // picture is refused.
  if (!header || header->first.format != wanted.format || header->first.width != wanted.width ||
      header->first.height != wanted.height)
    return {};
  // Shifts the blocks to the front of the same buffer, so no second one is needed, then cuts off
  // what follows them. ParseHeader has checked that enough bytes are there, so the resize does not
  // pad.
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(header->second));
  bytes.resize(ByteSize(wanted.format, wanted.width, wanted.height));
  return bytes;
}

}  // namespace

// `why` must be empty on entry, as ParseHeader takes text in it for a failure.
std::optional<Image> Parse(const std::vector<uint8_t>& bytes, std::string& why) {
  std::optional<std::pair<Image, size_t>> header = ParseHeader(bytes, why);
  if (!header) return std::nullopt;
  Image& image = header->first;
  const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(header->second);
  image.blocks.assign(first, first + static_cast<std::ptrdiff_t>(ByteSize(image.format, image.width, image.height)));
  // `image` is a reference into `header`, so without the move the blocks would be copied.
  return std::move(image);
}

// Writes what ParseHeader accepts, provided the blocks are exactly ByteSize long. A 4 x 4 BC1
// picture gives 64 header bytes, 28 of key values, 4 of count and 8 of blocks, 104 in all.
std::vector<uint8_t> Encode(const Image& image) {
  const bool alpha = image.format == PixelFormat::Bc3;
  const uint32_t keyValueLength = sizeof kOrientation;  // the text's own ending zero included
  // Rounded up to a multiple of 4: the length word and the 23 bytes of text make 27, padded to 28.
  const uint32_t keyValueBytes = (4 + keyValueLength + 3) / 4 * 4;
  const uint32_t field[kFieldCount] = {kLittleEndian,
                                       0,
                                       1,
                                       0,
                                       alpha ? kRgbaDxt5 : kRgbDxt1,
                                       alpha ? kRgba : kRgb,
                                       static_cast<uint32_t>(image.width),
                                       static_cast<uint32_t>(image.height),
                                       0,
                                       0,
                                       1,
                                       1,
                                       keyValueBytes};
  std::vector<uint8_t> out(kIdentifier.begin(), kIdentifier.end());
  for (uint32_t v : field) Append32(out, v);
  Append32(out, keyValueLength);
  out.insert(out.end(), kOrientation, kOrientation + keyValueLength);
  // Fills the padding with zeros, here from 91 bytes to 92, so the count that follows starts on a
  // multiple of 4.
  out.resize(kHeaderBytes + keyValueBytes, 0);
  Append32(out, static_cast<uint32_t>(image.blocks.size()));
  out.insert(out.end(), image.blocks.begin(), image.blocks.end());
  return out;
}

// Takes only the header from `file`. The blocks are read from `path` again when the texture's
// loader runs, so the path has to stay readable after this returns.
std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& file, const std::string& path) {
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = KtxBytes(file, path, why);
  std::optional<std::pair<Image, size_t>> header = bytes ? ParseHeader(*bytes, why) : std::nullopt;
  if (!header) {
    Log::Error("Image '" + path + "': " + why);
    return nullptr;
  }
  const Image& image = header->first;
  // The loader owns copies of the path and the header's picture, whose `blocks` are empty, so it
  // holds no pixel data while it waits.
  std::shared_ptr<Texture> texture = Texture::Deferred(
      image.width, image.height,
      [path, wanted = image]() -> std::vector<uint8_t> {
        std::vector<uint8_t> blocks = BlocksOf(path, wanted);
        if (blocks.empty()) Log::Error("Image '" + path + "': changed or gone since it was loaded");
        return blocks;
      },
      image.format);
  const std::string name = std::filesystem::path(path).filename().string();
  // Cut at the first dot, so "NAME.ktx.gz" becomes "NAME"; a name without a dot is kept whole.
  texture->SetName(name.substr(0, name.find('.')));
  if (!Texture::DeferFilePixels()) texture->DecodeAhead();
  return texture;
}

}  // namespace platform::KtxCodec
