// How each door type takes damage, by EDoorType.
#pragma once
#include "game/config/ConfigDataMgr.h"
#include "game/config/DamageConfigData.h"

class DamageConfigDataMgr : public ConfigDataMgr<EDoorType, DamageConfigData> {};
