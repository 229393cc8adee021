// The text table (a key and one column per language): exported with the others, not read by
// the game, whose views show their keys as the texts.
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"

struct LanguageItem {
  static constexpr std::string_view TableName = "Language";
  std::string Id;
  std::string ChineseSimplified;
  std::string English;
  std::string Japanese;

  LanguageItem Clone() const { return *this; }
  bool operator==(const LanguageItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &LanguageItem::Id), Field("ChineseSimplified", &LanguageItem::ChineseSimplified),
                      Field("English", &LanguageItem::English), Field("Japanese", &LanguageItem::Japanese)};
  }
};

using Language = ConfigTable<LanguageItem>;
