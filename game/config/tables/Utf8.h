// UTF-8 validation for the text cells of the config tables: a table with broken text is
// rejected rather than handed to the game half-decoded.
#pragma once
#include <string_view>

namespace Utf8 {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms,
// no surrogate halves and nothing above U+10FFFF.
bool IsValid(std::string_view text);

}  // namespace Utf8
