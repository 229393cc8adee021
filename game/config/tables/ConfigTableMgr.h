// The static holder of one loaded table (DoorConfigMgr = ConfigTableMgr<DoorConfig>, ...): the
// loader hands it the file's bytes, the game flow copies the rows out and clears it again.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "game/config/tables/TableTexts.h"
#include "platform/core/Log.h"

template <typename TTable>
class ConfigTableMgr {
 public:
  static constexpr std::string_view tableName = TTable::TableName;

  // The reader registered for the table. A damaged file leaves the manager empty.
  static void InitData(std::span<const std::uint8_t> buf) {
    auto table = TTable::Create(buf, false);
    data = table->Init(buf) ? table : nullptr;
  }

  // The row of `id` with surrounding white space ignored; nullptr (logged) when absent or when
  // the table is not loaded.
  static typename TTable::RowPtr GetDataItemById(const std::string& id) {
    const std::string key = Trim(id);
    if (!data) {
      platform::Log::Error(TableTexts::LookupMessage(tableName) + key + "!!");
      return nullptr;
    }
    return data->GetColume(key);
  }

  static std::shared_ptr<TTable> GetData() { return data; }

  static void Clear() {
    if (data) data->ClearData();
    data = nullptr;
  }

 private:
  static std::string Trim(const std::string& text) {
    constexpr const char* kWhite = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
  }

  static inline std::shared_ptr<TTable> data;
};
