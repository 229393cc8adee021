// The local analytics back end: every event becomes one JSON line (time, the game's version, the
// install id, service, kind, name, parameters) appended to "analytics/events.jsonl" in the
// persistent data folder, handed to the kernel at once so that a killed process loses nothing it
// had sent. A line is whole or absent: one cut short (a full disk) and a torn end found at open
// are cut back to the last whole line. Lines also go to the collector when one is configured.
#pragma once
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/sdk/AnalyticsCollector.h"
#include "framework/sdk/AnalyticsEvent.h"

namespace qlFW::SDK {

class AnalyticsEventLog : public Singleton<AnalyticsEventLog> {
 public:
  static constexpr const char* kFolder = "analytics";
  static constexpr const char* kFileName = "events.jsonl";

  // Main thread. A line that cannot be written is logged; the game goes on.
  void Record(const AnalyticsEvent& event);

  // Where the lines go, in the persistent folder of the moment.
  static std::string FilePath();
  static std::string ToJsonLine(const AnalyticsEvent& event, const std::string& installId);
  // The save folder's install id (InstallId.h), read once per folder.
  const std::string& CurrentInstallId();

  // Posts every later event to a collector as well (an empty address stops posting).
  void UseCollector(AnalyticsCollector::Options options);
  AnalyticsCollector* Collector() const { return collector.get(); }

  void Dispose() override;

 private:
  bool Append(const std::string& line);

  std::unique_ptr<AnalyticsCollector> collector;
  std::string installFolder, installId;
  bool writeFailing = false;  // log a failing disk once, not on every event
};

}  // namespace qlFW::SDK
