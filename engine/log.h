#pragma once
// The developer log: three levels, one line a message ("[info] text"). Lines go to stderr when
// asked, to a file given on the command line, and to any capture that a test installs.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
  std::string Formatted() const;  // "[info] text"
};

namespace log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Sinks. A file sink appends one formatted line per message and flushes at once, so a crash
// keeps what came before it. Returns false when the file cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();
void SetEcho(bool to_stderr);

// The latest lines, oldest first (the automation's expect-log reads them). A long run keeps the
// last kHistoryLimit; a file sink keeps them all.
inline constexpr std::size_t kHistoryLimit = 10000;
const std::deque<LogLine>& History();
// Lines written since the process started; never goes back, not even on a reset. The oldest
// line still in History() is number LinesWritten() - History().size() (counting from 0).
std::size_t LinesWritten();
bool HistoryContains(std::string_view fragment);
// Whether a kept line numbered `first` or later contains `fragment`.
bool HistoryContainsSince(std::size_t first, std::string_view fragment);
void ClearHistory();
}  // namespace log

// Collects the lines written while it lives; tests use it to assert on log output.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view exact_text) const;
  int Count(std::string_view exact_text) const;
  std::vector<std::string> Texts() const;
  void Clear() { lines_.clear(); }

 private:
  friend void log::Write(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
  LogCapture* previous_;
};

}  // namespace engine
