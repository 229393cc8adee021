// The table of analytics event names per ad request type. It starts with the Undefined entry
// (four empty names), which answers for every type without an entry of its own.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/sdk/ADReqEventArgs.h"

namespace qlFW::SDK {

class ADReqData : public Singleton<ADReqData> {
 public:
  // A config record as its reader gives it: field name -> text.
  using Record = std::map<std::string, std::string, std::less<>>;

  ADReqData();

  const ADReqEventArgs& GetData(EAdReqType reqType) const;
  std::string GetEvent(EAdReqType reqType, EAdReqProcess reqProcess) const;

  // Adds one entry per record from its fields Id, Request, Show, End and Failed, whose names are
  // matched without regard to case. Records lacking any of the five add nothing at all; an Id
  // already present is logged and ends the filling (entries added before it stay). A missing
  // list adds nothing.
  void AddReqDataEventArgs(const std::vector<Record>* list);

  std::map<EAdReqType, ADReqEventArgs> dataDict;
};

}  // namespace qlFW::SDK
