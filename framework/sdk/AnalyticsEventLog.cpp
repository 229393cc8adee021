// Appending the event lines: one write per line on a file opened for appending, so lines of two
// runs sharing a save folder interleave whole, and nothing waits in a user-space buffer.
#include "framework/sdk/AnalyticsEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "framework/sdk/InstallId.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Paths.h"

namespace qlFW::SDK {

namespace {

// Turns each event into one UTC-stamped JSON line, appends it to the file and then queues the same
// text, without its newline, for the collector if there is one. Record drives the path: ToJsonLine
// builds the text, and Append opens, writes and closes the file for that one line. The collector
// gets the line whether or not the disk took it. writeFailing carries over between calls, so a run
// of failures is logged once until a write succeeds.
std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const long millis = static_cast<long>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return text;
}

// False when the whole text could not be written; `written` says how much of it went out first.
bool WriteAll(int fd, const std::string& text, size_t& written) {
  written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// The size of the file up to the end of its last whole line (0 when it holds none).
off_t EndOfLastWholeLine(int fd, off_t size) {
  char chunk[4096];
  for (off_t end = size; end > 0;) {
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof chunk));
    const ssize_t n = ::pread(fd, chunk, static_cast<size_t>(end - start), start);
    if (n != end - start) return size;  // unreadable: leave the file as it is
    for (ssize_t i = n - 1; i >= 0; --i)
      if (chunk[i] == '\n') return start + i + 1;
    end = start;
  }
  return 0;
}

// A log that ends inside a line (a write cut short by a full disk or a kill) is cut back to its
// last whole line, so the next event starts a line of its own instead of gluing onto the torn one.
void CutTornTail(int fd, const std::string& path) {
  struct stat info {};
  char last = '\n';
  if (::fstat(fd, &info) != 0 || info.st_size == 0 || ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n')
    return;
  const off_t whole = EndOfLastWholeLine(fd, info.st_size);
  if (whole == info.st_size || ::ftruncate(fd, whole) != 0) return;
  platform::Log::Warning("analytics: " + path + " ended inside a line; cut " + std::to_string(info.st_size - whole) +
                         " bytes back to its last whole line");
}

}  // namespace

std::string AnalyticsEventLog::FilePath() {
  return (std::filesystem::path(platform::Paths::PersistentFolder()) / kFolder / kFileName).string();
}

std::string AnalyticsEventLog::ToJsonLine(const AnalyticsEvent& event, const std::string& installId) {
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [key, value] : event.parameters) parameters[key] = value;
  nlohmann::ordered_json line = {{"time", UtcNow()},
                                 {"version", platform::Device::AppVersion()},
                                 {"install", installId},
                                 {"service", event.service},
                                 {"kind", event.kind},
                                 {"name", event.name},
                                 {"parameters", std::move(parameters)}};
  // Names and values come from the game, but a broken UTF-8 sequence must not cost the line.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsEventLog::Record(const AnalyticsEvent& event) {
  std::string line = ToJsonLine(event, CurrentInstallId());
  if (Append(line + "\n")) {
    writeFailing = false;
  }
  if (collector) collector->Enqueue(std::move(line));
}

bool AnalyticsEventLog::Append(const std::string& line) {
  const std::filesystem::path path = FilePath();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) CutTornTail(fd, path.string());
  size_t written = 0;
  bool ok = fd >= 0 && WriteAll(fd, line, written);
  const int error = errno;
  // The event is lost, but nothing of it may stay for the next one to glue onto.
  if (!ok && written > 0) CutTornTail(fd, path.string());
  if (fd >= 0) ::close(fd);
  if (!ok && !writeFailing) {
    platform::Log::Error("analytics: cannot append to " + path.string() + ": " + std::strerror(error));
    writeFailing = true;
  }
  return ok;
}

const std::string& AnalyticsEventLog::CurrentInstallId() {
  const std::string folder = std::filesystem::path(FilePath()).parent_path().string();
  if (folder != installFolder) {
    installFolder = folder;
    installId = InstallId::ReadOrMake(folder);
  }
  return installId;
}

void AnalyticsEventLog::UseCollector(AnalyticsCollector::Options options) {
  // The old collector is destroyed before a new one is built, so the two never exist side by side.
  collector.reset();
  if (!options.url.empty()) collector = std::make_unique<AnalyticsCollector>(std::move(options));
}

void AnalyticsEventLog::Dispose() {
  collector.reset();
  Singleton::Dispose();
}

}  // namespace qlFW::SDK
