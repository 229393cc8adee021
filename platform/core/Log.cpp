// Log sinks: spdlog for the console and an optional file, plus the capturing sinks of tests.
#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <execinfo.h>
#endif
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace platform {
namespace {

// Sends each entry to the console logger, an optional file logger and every living LogCapture, all
// held in one process-wide state behind one mutex. The level helpers and Exception build their
// text and go through Write, which holds that mutex while it hands the entry round; Fatal writes
// to the file and the captures by itself, with plain stderr in place of the console logger. Each
// capture guards its entries with its own mutex, taken after the shared one, so it can be read
// while other threads log.
struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  bool consoleEnabled = true;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState* state = [] {
    auto* s = new LogState();  // lives for the whole run: logging may happen during static teardown
    s->console = spdlog::stderr_color_mt("doorrace");
    s->console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    return s;
  }();
  return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Warning: return spdlog::level::warn;
    default: return spdlog::level::info;
  }
}

// `skip`: the frames of the log itself above the code that logs.
std::string CurrentStack(int skip) {
#ifdef __EMSCRIPTEN__
  // The browser's stack, the log's own frames included.
  (void)skip;
  char stack[4096];
  emscripten_get_callstack(EM_LOG_C_STACK, stack, sizeof stack);
  return std::string("\n") + stack;
#else
  void* frames[32];
  int n = backtrace(frames, 32);
  char** names = backtrace_symbols(frames, n);
  std::string out;
  // Frame 0 is this function, so `skip` counts the log's frames above it: Exception passes 1, and
  // printing starts at frame 2, its caller. A null `names` gives an empty stack.
  for (int i = skip + 1; names && i < n; ++i) {
    out += "\n  at ";
    out += names[i];
  }
  // backtrace_symbols allocates the list and its strings as one block, so this one call releases
  // them all.
  free(names);
  return out;
#endif
}

// Kept out of spdlog's registry, so a second call with the same path replaces the first.
std::shared_ptr<spdlog::logger> OpenFileLogger(const std::string& path) {
  auto file = std::make_shared<spdlog::logger>("doorrace-file",
                                               std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true));
  file->set_pattern("[%H:%M:%S.%e] [%l] %v");
  return file;
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The text goes in as an argument, so braces in it are printed rather than read as format
  // fields.
  if (s.consoleEnabled) s.console->log(ToSpd(level), "{}", text);
  if (s.file) {
    s.file->log(ToSpd(level), "{}", text);
    s.file->flush();
  }
  for (LogCapture* c : s.captures) c->Record(level, text);
}

void Message(std::string_view text) { Write(LogLevel::Message, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void Exception(const std::exception& e, std::string_view where) {
  std::string text = where.empty() ? std::string() : std::string(where) + ": ";
  text += e.what();
  text += CurrentStack(1);
  Write(LogLevel::Error, text);
}

// On stderr even with the console off: the process is about to end, and this is why.
void Fatal(std::string_view text) {
  const std::string full = std::string(text) + CurrentStack(2);
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::fprintf(stderr, "%s\n", full.c_str());
  std::fflush(stderr);
  if (s.file) {
    s.file->log(spdlog::level::critical, "{}", full);
    s.file->flush();
  }
  // LogLevel has nothing above Error, so captures get the entry as one, while the file marks it
  // critical.
  for (LogCapture* c : s.captures) c->Record(LogLevel::Error, full);
}

void LogToFile(const std::string& path) {
  std::shared_ptr<spdlog::logger> file;
  // Opened before the lock is taken: a failure is logged through Write, which locks the same
  // non-recursive mutex and would deadlock. After a failure the file already in use stays; an
  // empty path leaves `file` null, which stops file output below.
  if (!path.empty() && !Guarded("Log file '" + path + "' couldn't be opened", [&] { file = OpenFileLogger(path); }))
    return;
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.file = std::move(file);
}

void SetConsole(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleEnabled = enabled;
}

}  // namespace Log

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

// Waits for a Write in progress, so once the pointer has left the list no thread can still be
// recording into this object.
LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Record(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text.find(text) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; });
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace platform
