// UTF-8 text to code points; a broken sequence becomes U+FFFD and decoding goes on after it.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace platform
