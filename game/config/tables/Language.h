// The text table: a key and one column per language, each named after its system language. It
// is read at start-up and handed to the localisation, which the views ask for texts by key.
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"
#include "game/config/tables/ConfigTableMgr.h"

struct LanguageItem {
  static constexpr std::string_view TableName = "Language";
  std::string Id;
  std::string ChineseSimplified;
  std::string English;
  std::string Japanese;
  std::string Korean;
  std::string Spanish;
  std::string Portuguese;  // Brazilian
  std::string French;
  std::string German;
  std::string Russian;
  std::string Turkish;
  std::string Indonesian;

  LanguageItem Clone() const { return *this; }
  bool operator==(const LanguageItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &LanguageItem::Id),
                      Field("ChineseSimplified", &LanguageItem::ChineseSimplified),
                      Field("English", &LanguageItem::English),
                      Field("Japanese", &LanguageItem::Japanese),
                      Field("Korean", &LanguageItem::Korean),
                      Field("Spanish", &LanguageItem::Spanish),
                      Field("Portuguese", &LanguageItem::Portuguese),
                      Field("French", &LanguageItem::French),
                      Field("German", &LanguageItem::German),
                      Field("Russian", &LanguageItem::Russian),
                      Field("Turkish", &LanguageItem::Turkish),
                      Field("Indonesian", &LanguageItem::Indonesian)};
  }
};

using Language = ConfigTable<LanguageItem>;
using LanguageMgr = ConfigTableMgr<Language>;
