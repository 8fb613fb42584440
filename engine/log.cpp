#include "engine/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/process_state.h"

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  bool echo = false;
  std::deque<LogLine> history;
  std::size_t written = 0;
  LogCapture* capture = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

// A new process has no log file, no echo and no history; captures belong to their scopes.
const ProcessReset kForgetLog("log", [] {
  LogState& s = State();
  s.file.close();
  s.file.clear();
  s.echo = false;
  s.history.clear();
});

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

std::string LogLine::Formatted() const {
  std::string out = "[";
  out += LogLevelName(level);
  out += "] ";
  out += text;
  return out;
}

namespace log {

void Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  LogLine line{level, std::string(text)};
  if (s.file.is_open()) {
    s.file << line.Formatted() << '\n';
    s.file.flush();
  }
  if (s.echo) std::cerr << line.Formatted() << '\n';
  for (LogCapture* c = s.capture; c; c = c->previous_) c->lines_.push_back(line);
  if (s.history.size() >= kHistoryLimit) s.history.pop_front();
  s.history.push_back(std::move(line));
  ++s.written;
}

void Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

bool OpenFile(const std::string& path) {
  LogState& s = State();
  s.file.close();
  s.file.clear();
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void CloseFile() {
  State().file.close();
}
void SetEcho(bool to_stderr) {
  State().echo = to_stderr;
}

const std::deque<LogLine>& History() {
  return State().history;
}

std::size_t LinesWritten() {
  return State().written;
}

bool HistoryContains(std::string_view fragment) {
  return HistoryContainsSince(0, fragment);
}

bool HistoryContainsSince(std::size_t first, std::string_view fragment) {
  const LogState& s = State();
  const std::size_t oldest = s.written - s.history.size();
  for (std::size_t i = first > oldest ? first - oldest : 0; i < s.history.size(); ++i)
    if (s.history[i].text.find(fragment) != std::string::npos) return true;
  return false;
}

void ClearHistory() {
  State().history.clear();
}

}  // namespace log

LogCapture::LogCapture() : previous_(State().capture) {
  State().capture = this;
}

LogCapture::~LogCapture() {
  // Captures nest like scopes; unlink this one wherever it sits.
  LogCapture** p = &State().capture;
  while (*p && *p != this) p = &(*p)->previous_;
  if (*p) *p = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view exact_text) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text == exact_text) return true;
  return false;
}

int LogCapture::Count(std::string_view exact_text) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.text == exact_text) ++n;
  return n;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const auto& l : lines_) out.push_back(l.text);
  return out;
}

}  // namespace engine
