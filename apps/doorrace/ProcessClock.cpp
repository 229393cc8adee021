// The process's start, as the kernel recorded it, read against the same clock.
#include "apps/doorrace/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace doorrace {
namespace {

// Seconds after boot at which this process started (field 22 of /proc/self/stat, in clock
// ticks); negative when it cannot be read.
double ProcessStartAfterBoot() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double BootClockSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The runner's first moment is exact but misses the loading of the program and its libraries;
// the kernel's record adds that, in whole clock ticks (10 ms), so the sum may read up to a tick
// high, never low.
struct StartMark {
  std::chrono::steady_clock::time_point steady = std::chrono::steady_clock::now();
  double bootAtStart = BootClockSeconds();
  double processStart = ProcessStartAfterBoot();
};

const StartMark& Mark() {
  static const StartMark mark;
  return mark;
}

[[maybe_unused]] const StartMark& markedAtLoad = Mark();

}  // namespace

double MillisecondsSinceProcessStart() {
  const StartMark& mark = Mark();
  double sinceMark = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mark.steady).count();
  double loading = mark.processStart >= 0 ? (mark.bootAtStart - mark.processStart) * 1000.0 : 0;
  if (loading < 0) loading = 0;
  return sinceMark + loading;
}

}  // namespace doorrace
