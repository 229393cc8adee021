// MD5 digests as 32 lowercase hexadecimal digits (a request signature, not a security measure);
// OpenSSL's on the desktop, plain C++ in the web build (web/).
#pragma once
#include <string>
#include <string_view>

namespace platform {

class Md5 {
 public:
  static std::string HexDigest(std::string_view bytes);
};

}  // namespace platform
