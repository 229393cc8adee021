// Gzip files (RFC 1952) read back into their bytes, over stb_image's inflater (compiled privately
// in Gunzip.cpp), for pictures shipped compressed ("NAME.ktx.gz").
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The bytes of a single-member gzip file; nothing, with `why` set, when the bytes are not one, are
// damaged (the check sum is tested) or would unpack to more than `maxBytes`.
std::optional<std::vector<uint8_t>> Gunzip(const std::vector<uint8_t>& gzip, size_t maxBytes, std::string& why);

}  // namespace platform
