// libFuzzer target for the table file reader: any bytes, read as each of the six tables, must
// be either read whole or rejected, never read past their end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/config/tables/BaseConfig.h"
#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/Language.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/WeaponConfig.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <typename TTable>
void ReadAs(std::span<const std::uint8_t> bytes) {
  auto table = TTable::Create(bytes, true);
  // Every listed key must answer or be a rejected duplicate of a stored one.
  for (const std::string& key : table->GetKeyList()) {
    if (!table->GetDataDic().Contains(key)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  ReadAs<BaseConfig>(bytes);
  ReadAs<DamageConfig>(bytes);
  ReadAs<DoorConfig>(bytes);
  ReadAs<Language>(bytes);
  ReadAs<LevelConfig>(bytes);
  ReadAs<WeaponConfig>(bytes);
  return 0;
}
