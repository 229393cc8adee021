// Fetching the table files in registration order.
#include "game/config/ConfigLoader.h"

#include <memory>

#include "framework/res/PlatformPathUtils.h"
#include "game/config/DataInitTab.h"
#include "game/config/tables/TableTexts.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"

platform::Routine ConfigLoader::LoadAllConfig(platform::Action<> onLoaded) {
  for (const auto& [tableName, reader] : DataInitTab::dataInitFuncTab) {
    const std::string url = GetTableFilePath(tableName);
    // The platform's request rather than the resource manager's: the log line needs the
    // request's own error text.
    std::shared_ptr<platform::HttpOperation> request = platform::Http::Get(url);
    co_await request;
    const platform::HttpResponse& response = request->Response();
    if (response.ok) {
      reader(response.body);
    } else {
      platform::Log::Error(std::string(TableTexts::LoadErrorPrefix) + url + " : " + response.error);
    }
    request.reset();
  }
  if (onLoaded) onLoaded();
}

std::string ConfigLoader::GetTableFilePath(const std::string& tableName) {
  return qlFW::Res::PlatformPathUtils::GetStreamingFilePath(TableTexts::TableFilePath(tableName));
}
