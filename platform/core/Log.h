// The engine's log: error, warning and plain message levels, caught exceptions with the stack
// where they were caught, and a capturing sink that tests read. Console output goes through
// spdlog; a file can be added with LogToFile.
#pragma once
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Message, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

namespace Log {
void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
// Logs an error with the exception's text and the stack of the catching code.
void Exception(const std::exception& e, std::string_view where = {});
// An error that ends the process (a broken check): with the caller's stack, on stderr whether
// or not the console is on, and in the log file, flushed.
void Fatal(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Also writes every entry to `path` (emptied first); an empty path stops the file. A file that
// cannot be opened is logged and the log goes on without it.
void LogToFile(const std::string& path);
void SetConsole(bool enabled);

// Runs `f`; an exception it throws is logged under `where` instead of going further. Answers
// whether `f` returned normally. Hooks and callbacks of game code run through this; `where` is
// only read when something was caught, so the happy path costs nothing.
template <class Where, class F>
bool Guarded(const Where& where, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Exception(e, std::string_view(where));
  } catch (...) {
    Error(std::string(std::string_view(where)) + ": unknown exception");
  }
  return false;
}
}  // namespace Log

// Records every entry written while it lives. Thread-safe.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  // True when some entry of the level (or any level when omitted) contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear();

  void Record(LogLevel level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace platform
