// Device facts: defaults from the desktop, overridable by the runner and by tests.
#include "platform/device/Device.h"

#include <fstream>

#include "AppVersion.h"
#include "platform/device/SystemLanguage.h"

namespace platform {
namespace {

// Takes the first line of the file. If it is missing, unreadable or starts with an empty line, the
// fixed id stands in, so machines without an id all share one.
std::string MachineId() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  if (in) std::getline(in, id);
  return id.empty() ? "desktop-0000000000" : id;
}

DeviceInfo Defaults() {
  DeviceInfo d;
  d.uniqueId = MachineId();
  d.language = ReadSystemLanguage();
  d.appVersion = DR_APP_VERSION;
  return d;
}

struct DeviceState {
  DeviceInfo info = Defaults();
  int targetFrameRate = -1;
  int sleepTimeout = -2;  // the platform's "system setting"
};

// Built on the first call, so the machine id and locale are read then and not during static
// initialization.
DeviceState& State() {
  static DeviceState state;
  return state;
}

}  // namespace

const DeviceInfo& Device::Info() { return State().info; }
void Device::Set(const DeviceInfo& info) { State().info = info; }

void Device::SetScreenSize(int width, int height) {
  DeviceInfo& d = State().info;
  // Must be compared before the size is overwritten. From 750x1334 to 800x600, a safe area
  // covering the old screen becomes 800x600; an inset one stays as it was.
  bool fullSafe = d.safeArea == Rect(0, 0, static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight));
  d.screenWidth = width;
  d.screenHeight = height;
  if (fullSafe) d.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

// Runs Defaults() again, so machine id and language are reread.
void Device::Reset() { State() = DeviceState{}; }

int Device::TargetFrameRate() { return State().targetFrameRate; }
void Device::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Device::SleepTimeout() { return State().sleepTimeout; }
void Device::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

}  // namespace platform
