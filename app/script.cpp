#include "app/script.h"

#include <sstream>

#include "app/script_commands.h"
#include "engine/log.h"

namespace app {

namespace {

constexpr size_t kHelpIndent = 27;  // where --help starts a command's description
constexpr size_t kHelpWidth = 96;

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string Head(const std::string& line) {
  const std::string trimmed = Trim(line);
  return trimmed.substr(0, trimmed.find_first_of(" \t"));
}

// The words of a line after its command name; for a command that takes the rest of the line,
// its leading words and then that rest verbatim. Returns why the line is malformed, or "".
std::string SplitArguments(const CommandSpec& spec, const std::string& line, ScriptCommand* c) {
  std::istringstream words(line);
  std::string skip;
  words >> skip;  // the name
  if (spec.max_args >= 0) {
    std::string w;
    while (words >> w) c->args.push_back(w);
    const int n = static_cast<int>(c->args.size());
    if (n < spec.min_args || n > spec.max_args)
      return "takes " + std::to_string(spec.min_args) +
             (spec.min_args == spec.max_args ? "" : " to " + std::to_string(spec.max_args)) +
             " argument(s)";
    return "";
  }
  for (int i = 0; i < spec.min_args; ++i) {
    std::string w;
    if (!(words >> w)) return "needs an argument";
    c->args.push_back(w);
  }
  // After the last word, one space separates the text (which may be empty or start with more).
  std::string rest;
  std::getline(words, rest);
  if (spec.min_args == 0) {
    rest = Trim(rest);
    if (rest.empty()) return "needs an argument";
  } else if (!rest.empty() && rest[0] == ' ') {
    rest.erase(0, 1);
  }
  c->rest = rest;
  return "";
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string* error) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    const std::string where = "line " + std::to_string(line_no) + ": ";
    std::string line = raw;
    const CommandSpec* spec = FindScriptCommand(Head(line));
    // A command that takes the rest of the line takes it verbatim, '#' included.
    if (auto hash = line.find('#'); hash != std::string::npos && !(spec && spec->max_args < 0))
      line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    ScriptCommand c;
    c.line = line_no;
    c.name = Head(line);
    if (!spec) {
      *error = where + "unknown command '" + c.name + "'";
      return std::nullopt;
    }
    if (std::string why = SplitArguments(*spec, line, &c); !why.empty()) {
      *error = where + c.name + " " + why;
      return std::nullopt;
    }
    if (std::string why = spec->parse(c); !why.empty()) {
      *error = where + c.name + ": " + why;
      return std::nullopt;
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::string ScriptCommandsHelp() {
  std::string out;
  for (const CommandSpec& spec : ScriptCommands()) {
    std::string left = "  " + std::string(spec.name);
    if (!spec.syntax.empty()) left += " " + std::string(spec.syntax);
    left += left.size() + 1 < kHelpIndent ? std::string(kHelpIndent - left.size(), ' ') : "  ";
    // Word-wrapped, continuation lines under the description.
    std::string line = left;
    bool first_word = true;
    std::istringstream words{std::string(spec.help)};
    for (std::string w; words >> w; first_word = false) {
      if (!first_word && line.size() + 1 + w.size() > kHelpWidth) {
        out += line + "\n";
        line = std::string(kHelpIndent, ' ');
        first_word = true;
      }
      line += (first_word ? "" : " ") + w;
    }
    out += line + "\n";
  }
  return out;
}

// expect-log reads the lines of the whole run: the script is loaded before the first scene.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands)
    : commands_(std::move(commands)), log_start_(engine::log::LinesWritten()) {}

ScriptRunner::Status ScriptRunner::BeforeFrame(engine::Engine& engine, FrameHost& host) {
  while (pc_ < commands_.size()) {
    const ScriptCommand& c = commands_[pc_];
    const CommandSpec* spec = FindScriptCommand(c.name);
    ScriptContext ctx{engine, host, state_, log_start_};
    const Step step = spec ? spec->run(c, ctx) : Step::Fail("unknown command");
    switch (step.kind) {
      case Step::Kind::Wait:
        return Status::Running;
      case Step::Kind::Quit:
        return Status::Quit;
      case Step::Kind::Fail:
        failure_ = "line " + std::to_string(c.line) + ": " + c.name + ": " + step.why;
        return Status::Failed;
      case Step::Kind::Done:
        ++pc_;
        state_ = {};
        break;
    }
  }
  return Status::Quit;  // a script without quit ends after its last line
}

}  // namespace app
