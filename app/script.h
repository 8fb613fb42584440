#pragma once
// Automation scripts: one command a line, '#' starts a comment. The runner is a small state
// machine that the main loop asks before every frame, so a script drives the windowed game and
// the headless one alike.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class FrameHost;

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
  std::string rest;  // everything after the first argument (expect-text's TEXT)
};

// Parses a whole script; an unknown command or a malformed line gives nothing and a one-line
// reason ("line 3: unknown command 'jump'").
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string* error);

class ScriptRunner {
 public:
  explicit ScriptRunner(std::vector<ScriptCommand> commands);

  enum class Status { Running, Quit, Failed };
  // Runs every command that needs no frame, up to the first that waits.
  Status BeforeFrame(engine::Engine& engine, FrameHost& host);
  const std::string& failure() const { return failure_; }  // "line N: why"

 private:
  bool Fail(const ScriptCommand& c, const std::string& why);
  // One step of the current command: true when it is finished.
  bool Execute(const ScriptCommand& c, engine::Engine& engine, FrameHost& host);

  std::vector<ScriptCommand> commands_;
  size_t pc_ = 0;
  bool started_ = false;  // the current command has begun waiting
  double until_ = 0;
  long long frames_left_ = 0;
  long long frames_at_zero_ = 0;
  size_t log_start_ = 0;  // first line of the developer log that expect-log reads
  bool failed_ = false;
  std::string failure_;
};

}  // namespace app
