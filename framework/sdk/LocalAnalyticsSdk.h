// The game-analytics service as this game runs it: design events with optional custom fields and
// progression events with a status and a name, kept by the local analytics back end. It takes
// events at any time once the game has started.
#pragma once
#include <string>

#include "framework/core/Singleton.h"
#include "framework/sdk/AnalyticsEvent.h"

namespace qlFW::SDK {

enum class EProgressionStatus { Start, Complete, Fail };

class LocalAnalyticsSdk : public Singleton<LocalAnalyticsSdk> {
 public:
  static constexpr const char* kService = "analytics";

  void Initialize() { initialized = true; }
  bool IsInitialized() const { return initialized; }
  void AddDesignEvent(const std::string& eventName, const EventData& customFields = {});
  void AddProgressionEvent(EProgressionStatus status, const std::string& progression);

 private:
  bool initialized = false;
};

}  // namespace qlFW::SDK
