// What both Base64 decoders (OpenSSL's on the desktop, the plain one of the web build) take as
// well formed, checked before either decodes: their own leniencies differ.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::Base64Form {

// The number of "=" that end `text` (0 to 2) when it is padded Base64: a length that is a
// multiple of four and only the alphabet before the padding. Empty otherwise.
std::optional<size_t> Padding(std::string_view text);

}  // namespace platform::Base64Form
