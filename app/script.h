#pragma once
// Automation scripts: one command a line, '#' starts a comment. The runner is a small state
// machine that the main loop asks before every frame, so a script drives the windowed game and
// the headless one alike. The commands themselves are the table in script_commands.h.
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
  std::string rest;             // everything after the first argument (expect-text's TEXT)
  std::vector<double> numbers;  // the numeric arguments, as the command's parse step read them
};

// Parses a whole script; an unknown command or a malformed line gives nothing and a one-line
// reason ("line 3: unknown command 'jump'").
std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string* error);

// The script commands for --help, one or more lines each, from the command table.
std::string ScriptCommandsHelp();

// What the command being run keeps between frames; fresh for each command.
struct CommandState {
  bool started = false;  // the command has begun waiting
  double until = 0;
  long long frames_left = 0;
  long long frames_frozen = 0;  // frames at time scale 0
  double held_seconds = 0;      // real time with game time held
  int width = 0, height = 0;    // the screen size a resize waits for
};

class ScriptRunner {
 public:
  explicit ScriptRunner(std::vector<ScriptCommand> commands);

  enum class Status { Running, Quit, Failed };
  // Runs every command that needs no frame, up to the first that waits.
  Status BeforeFrame(engine::Engine& engine, FrameHost& host);
  const std::string& failure() const { return failure_; }  // "line N: command: why"

 private:
  std::vector<ScriptCommand> commands_;
  size_t pc_ = 0;
  CommandState state_;
  size_t log_start_ = 0;  // first line of the developer log that expect-log reads
  std::string failure_;
};

}  // namespace app
