// The texts of the table layer, in one place: where a table file lives in the data folder and
// the messages of lookups, duplicate keys and the loader, worded as the tools and logs expect.
#pragma once
#include <string>
#include <string_view>

namespace TableTexts {

// "Config/<table name>.bytes", relative to the read-only data folder.
inline std::string TableFilePath(std::string_view tableName) { return "Config/" + std::string(tableName) + ".bytes"; }

// Followed by the key and "!!".
inline std::string LookupMessage(std::string_view tableName) {
  return "fail to get data from " + std::string(tableName) + " , the key = ";
}

// Followed by the key.
inline std::string DuplicateKeyMessage(std::string_view tableName) {
  return "error when loading table : " + std::string(tableName) + ", colName : ";
}

inline std::string DuplicateKeyFailure(std::string_view key) {
  return "a row with the key '" + std::string(key) + "' is already stored; the first one is kept";
}

inline constexpr std::string_view LoadErrorPrefix = "LoadAllConfig Error @ ";

}  // namespace TableTexts
