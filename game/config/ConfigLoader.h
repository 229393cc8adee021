// The start-up routine that reads the table files: one after another, each fetched from the
// read-only data folder by the platform's request and handed to its reader (DataInitTab). A
// file that cannot be fetched or is damaged is logged and leaves its table empty; the routine
// still goes on and calls its continuation, and the start-up decides what a missing table means.
#pragma once
#include <string>

#include "platform/delegate/Delegate.h"
#include "platform/routine/Routine.h"

class ConfigLoader {
 public:
  // Start it on a component's routines: host.StartRoutine(ConfigLoader::LoadAllConfig(done)).
  static platform::Routine LoadAllConfig(platform::Action<> onLoaded);

  // The address of "Config/<table name>.bytes" in the read-only data folder, as the platform's
  // request reads it.
  static std::string GetTableFilePath(const std::string& tableName);
};
