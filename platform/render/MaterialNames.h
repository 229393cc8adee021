// The names blend modes go by in material files and component fields.
#pragma once
#include <optional>
#include <string_view>

#include "platform/render/Material.h"

namespace platform {

inline std::optional<BlendMode> BlendFromName(std::string_view name) {
  if (name == "Opaque") return BlendMode::Opaque;
  if (name == "Transparent") return BlendMode::Transparent;
  if (name == "Additive") return BlendMode::Additive;
  return std::nullopt;
}

}  // namespace platform
