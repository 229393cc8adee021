// The category of an asset request. The resource-store loader ignores it: the asset name is the
// full path inside the store.
#pragma once
#include <cstdint>

namespace qlFW::Res {

enum class EResType : int32_t {
  UI = 0,
  GObject = 1,
  Role = 2,
  Effect = 3,
  Audio = 4,
  UIImage = 5,
  Font = 6,
  Icon = 7,
  Material = 8,
  Weapon = 9,
  Thrown = 10,
  Texture = 11,
};

}  // namespace qlFW::Res
