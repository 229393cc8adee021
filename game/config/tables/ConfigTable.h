// One loaded table: its rows by row key and its keys in file order. The row key is built from
// the header: the Id of every column flagged "key" whose name is "Id", joined with "+"; a
// second row of the same key is reported and dropped, the first one stays. The six tables are
// this template over their row types (DoorConfig = ConfigTable<DoorConfigItem>, ...).
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/config/tables/OrderedMap.h"
#include "game/config/tables/TableField.h"
#include "game/config/tables/TableFile.h"
#include "game/config/tables/TableTexts.h"
#include "platform/core/Log.h"

template <typename TRow>
class ConfigTable {
 public:
  using Row = TRow;
  using RowPtr = std::shared_ptr<const TRow>;
  static constexpr std::string_view TableName = TRow::TableName;

  static std::string FilePath() { return TableTexts::TableFilePath(TableName); }

  // A new table; when isInit is set it has read `buf` (and stays empty if the file is damaged).
  static std::shared_ptr<ConfigTable> Create(std::span<const std::uint8_t> buf, bool isInit) {
    auto table = std::make_shared<ConfigTable>();
    if (isInit) table->Init(buf);
    return table;
  }

  // Reads a whole table file. A damaged file is rejected whole with a logged error; then
  // nothing is added and the result is false.
  bool Init(std::span<const std::uint8_t> buf) {
    TableReadResult<TRow> read = ReadTableFile<TRow>(buf, FilePath());
    if (!read.contents) {
      platform::Log::Error(read.error);
      return false;
    }
    for (TRow& row : read.contents->rows) {
      std::string key = RowKey(read.contents->header, row);
      keysList.push_back(key);
      if (!data.TryAdd(key, std::make_shared<const TRow>(std::move(row)))) {
        platform::Log::Error(TableTexts::DuplicateKeyMessage(TableName) + key);
        platform::Log::Error(TableTexts::DuplicateKeyFailure(key));
      }
    }
    return true;
  }

  // nullptr, after logging the lookup message, when the key is absent.
  RowPtr GetColume(const std::string& key) const {
    if (const RowPtr* row = data.Find(key)) return *row;
    platform::Log::Error(TableTexts::LookupMessage(TableName) + key + "!!");
    return nullptr;
  }

  const OrderedMap<std::string, RowPtr>& GetDataDic() const { return data; }
  const std::vector<std::string>& GetKeyList() const { return keysList; }

  void ClearData() {
    keysList.clear();
    data.Clear();
  }

  static std::string RowKey(const TableHeader& header, const TRow& row) {
    std::string key;
    bool first = true;
    for (std::size_t i = 0; i < header.columnNames.size(); ++i) {
      if (header.keyFlags[i] != "key" || header.columnNames[i] != "Id") continue;
      if (!first) key += '+';
      key += FieldEncoding<decltype(row.Id)>::KeyText(row.Id);
      first = false;
    }
    return key;
  }

 private:
  OrderedMap<std::string, RowPtr> data;
  std::vector<std::string> keysList;
};
