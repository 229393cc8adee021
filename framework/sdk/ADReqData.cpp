// The event-name table of the ad requests.
#include "framework/sdk/ADReqData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/core/Log.h"

namespace qlFW::SDK {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

const std::string* FieldOf(const ADReqData::Record& record, std::string_view name) {
  for (const auto& [field, text] : record)
    if (SameIgnoringCase(field, name)) return &text;
  return nullptr;
}

// A number cell that does not parse counts as 0, as everywhere in the config data.
int ToInt(const std::string& text) {
  // A failed parse leaves this 0 in place. Parsing stops at the first character that is no digit,
  // so "12ab" gives 12.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

constexpr std::array<std::string_view, 5> kFields = {"Id", "Request", "Show", "End", "Failed"};

}  // namespace

ADReqData::ADReqData() { dataDict[EAdReqType::Undefined] = ADReqEventArgs("", "", "", ""); }

const ADReqEventArgs& ADReqData::GetData(EAdReqType reqType) const {
  auto it = dataDict.find(reqType);
  // The at() relies on the constructor's Undefined entry; dataDict is public, so code that clears
  // it must put that entry back.
  return it != dataDict.end() ? it->second : dataDict.at(EAdReqType::Undefined);
}

std::string ADReqData::GetEvent(EAdReqType reqType, EAdReqProcess reqProcess) const {
  return GetData(reqType).GetEvent(reqProcess);
}

void ADReqData::AddReqDataEventArgs(const std::vector<Record>* list) {
  if (!list) return;
  // The whole list is checked before the first entry is added, which is what allows the loop below
  // to dereference FieldOf without a test.
  for (const Record& record : *list)
    for (std::string_view field : kFields)
      if (!FieldOf(record, field)) return;
  for (const Record& record : *list) {
    auto reqType = static_cast<EAdReqType>(ToInt(*FieldOf(record, "Id")));
    if (dataDict.contains(reqType)) {
      platform::Log::Error("ADReqData: ad request type " + std::to_string(static_cast<int>(reqType)) +
                           " is listed twice; the names after it are not read");
      return;
    }
    dataDict.emplace(reqType, ADReqEventArgs(*FieldOf(record, "Request"), *FieldOf(record, "Show"),
                                             *FieldOf(record, "End"), *FieldOf(record, "Failed")));
  }
}

}  // namespace qlFW::SDK
