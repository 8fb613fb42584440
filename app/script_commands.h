#pragma once
// The script commands, one table: each entry's name, argument syntax and one-line help make the
// --help text, its parse step checks a line when the script is loaded, and its run step does
// one frame's worth of the command. Adding a command is adding an entry.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/script.h"

namespace engine {
class Engine;
}

namespace app {

class FrameHost;

// What a command's run step works on.
struct ScriptContext {
  engine::Engine& engine;
  FrameHost& host;
  CommandState& state;
  size_t log_start;  // the first developer log line of the run
};

// One frame of a command: finished, still waiting (run again next frame), failed with its
// reason, or the end of the run.
struct Step {
  enum class Kind { Done, Wait, Fail, Quit } kind = Kind::Done;
  std::string why;
  static Step Done() { return {}; }
  static Step Wait() { return {Kind::Wait, {}}; }
  static Step Quit() { return {Kind::Quit, {}}; }
  static Step Fail(std::string why) { return {Kind::Fail, std::move(why)}; }
};

struct CommandSpec {
  std::string_view name;
  std::string_view syntax;  // the arguments as --help shows them
  std::string_view help;    // one line; --help wraps it
  // The words it takes; max_args -1: min_args words, then the rest of the line verbatim
  // (ScriptCommand::rest, '#' included).
  int min_args = 0;
  int max_args = 0;
  // Checks the words and fills ScriptCommand::numbers; returns why the line is malformed, or
  // "" when it is fine.
  std::function<std::string(ScriptCommand&)> parse;
  std::function<Step(const ScriptCommand&, ScriptContext&)> run;
};

const std::vector<CommandSpec>& ScriptCommands();
// nullptr for a name that is no command.
const CommandSpec* FindScriptCommand(std::string_view name);

}  // namespace app
