#include "app/script.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "app/host/frame_host.h"
#include "app/survivor_commands.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "kits/sky/sky_controller.h"

namespace app {

namespace {

// Command name -> (minimum, maximum) arguments; -1 for "the rest of the line".
struct Arity {
  int min, max;
};
const std::vector<std::pair<std::string, Arity>>& Commands() {
  static const std::vector<std::pair<std::string, Arity>> table = {
      {"wait", {1, 1}},
      {"wait-frames", {1, 1}},
      {"wait-scene", {1, 2}},
      {"click", {1, 1}},
      {"key", {2, 2}},
      {"press", {2, 2}},
      {"move", {3, 3}},
      {"look", {2, 2}},
      {"tap", {2, 2}},
      {"expect-scene", {1, 1}},
      {"expect-text", {1, -1}},
      {"expect-active", {1, 1}},
      {"expect-inactive", {1, 1}},
      {"expect-interactable", {1, 1}},
      {"expect-not-interactable", {1, 1}},
      {"expect-log", {1, -1}},
      {"sky", {1, 2}},
      {"screenshot", {1, 1}},
      {"quit", {0, 0}},
  };
  return table;
}

bool Number(const std::string& s, double* out) {
  char* end = nullptr;
  *out = std::strtod(s.c_str(), &end);
  // "inf" and "nan" parse, but a wait on them would never end.
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(*out);
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, std::string* error) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos) {
      // expect-text and expect-log take the rest of the line verbatim, '#' included.
      const std::string trimmed = Trim(line);
      const std::string head = trimmed.substr(0, trimmed.find_first_of(" \t"));
      if (head != "expect-text" && head != "expect-log") line = line.substr(0, hash);
    }
    line = Trim(line);
    if (line.empty()) continue;
    ScriptCommand c;
    c.line = line_no;
    std::istringstream words(line);
    words >> c.name;
    const Arity* arity = nullptr;
    for (auto& [name, a] : Commands())
      if (name == c.name) arity = &a;
    Arity survivor{0, 0};
    for (const SurvivorCommandArity& a : SurvivorCommands())
      if (a.name == c.name) arity = &(survivor = {a.min, a.max});
    if (!arity) {
      *error = "line " + std::to_string(line_no) + ": unknown command '" + c.name + "'";
      return std::nullopt;
    }
    if (arity->max == -1) {
      std::string first;
      words >> first;
      c.args.push_back(first);
      const auto pos = line.find(first, c.name.size());
      c.rest = pos == std::string::npos ? "" : line.substr(pos);
      if (c.name == "expect-text") {
        // NAME then the exact text (may be empty, may hold spaces).
        std::string after = line.substr(std::min(line.size(), pos + first.size()));
        if (!after.empty() && after[0] == ' ') after.erase(0, 1);
        c.rest = after;
      }
      if (first.empty()) {
        *error = "line " + std::to_string(line_no) + ": " + c.name + " needs an argument";
        return std::nullopt;
      }
    } else {
      std::string w;
      while (words >> w) c.args.push_back(w);
      if (static_cast<int>(c.args.size()) < arity->min ||
          static_cast<int>(c.args.size()) > arity->max) {
        *error = "line " + std::to_string(line_no) + ": " + c.name + " takes " +
                 std::to_string(arity->min) +
                 (arity->min == arity->max ? "" : " to " + std::to_string(arity->max)) +
                 " argument(s)";
        return std::nullopt;
      }
    }
    out.push_back(std::move(c));
  }
  return out;
}

// expect-log reads the lines of the whole run: the script is loaded before the first scene.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands)
    : commands_(std::move(commands)), log_start_(engine::log::LinesWritten()) {}

bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
  failed_ = true;
  failure_ = "line " + std::to_string(c.line) + ": " + c.name + ": " + why;
  return true;
}

ScriptRunner::Status ScriptRunner::BeforeFrame(engine::Engine& engine, FrameHost& host) {
  while (pc_ < commands_.size()) {
    const ScriptCommand& c = commands_[pc_];
    if (c.name == "quit") return Status::Quit;
    const bool finished = Execute(c, engine, host);
    if (failed_) return Status::Failed;
    if (!finished) return Status::Running;
    ++pc_;
    started_ = false;
  }
  return Status::Quit;  // a script without quit ends after its last line
}

bool ScriptRunner::Execute(const ScriptCommand& c, engine::Engine& engine, FrameHost& host) {
  const auto& t = engine.time();
  auto number = [&](size_t i, double* out) {
    if (!Number(c.args[i], out)) return !Fail(c, "'" + c.args[i] + "' is not a number");
    return true;
  };
  // Several objects may share a name (each dialog has its own "MainMenu" button): the active
  // one is meant; an inactive one only when no object of that name is active.
  auto find = [&](const std::string& name) -> engine::GameObject* {
    if (engine::GameObject* active = engine.Find(name)) return active;
    return engine.FindIncludingInactive(name);
  };

  if (c.name == "wait" || c.name == "move") {
    double secs = 0;
    const size_t idx = c.name == "wait" ? 0 : 2;
    if (!number(idx, &secs)) return true;
    if (!started_) {
      started_ = true;
      until_ = t.time + secs;
      frames_at_zero_ = 0;
      if (c.name == "move") {
        double x = 0, y = 0;
        if (!number(0, &x) || !number(1, &y)) return true;
        engine.input().SetMove({static_cast<float>(x), static_cast<float>(y)});
      }
    }
    if (t.time + 1e-6 >= until_) {
      if (c.name == "move") engine.input().SetMove({0, 0});
      return true;
    }
    if (engine.timeScale() == 0 && ++frames_at_zero_ > 600)
      return Fail(c, "the game is paused (time scale 0): game time does not pass");
    return false;
  }
  if (c.name == "wait-frames") {
    double n = 0;
    if (!number(0, &n)) return true;
    if (!started_) {
      started_ = true;
      frames_left_ = static_cast<long long>(n);
    }
    return frames_left_-- <= 0;
  }
  if (c.name == "wait-scene") {
    double timeout = 60;
    if (c.args.size() > 1 && !number(1, &timeout)) return true;
    if (!started_) {
      started_ = true;
      until_ = t.unscaledTime + timeout;
    }
    // Done once the scene has run its first frame, so its components have started.
    if (engine.HasActiveScene() && engine.activeScene().name() == c.args[0] &&
        t.frameCount > engine.activeScene().loadedAtFrame())
      return true;
    if (t.unscaledTime >= until_) {
      const std::string limit = c.args.size() > 1 ? c.args[1] + " s" : "60 s";
      return Fail(c, "scene " + c.args[0] + " did not come within " + limit);
    }
    return false;
  }
  if (c.name == "click") {
    engine::GameObject* o = find(c.args[0]);
    if (!o) return Fail(c, "no object named " + c.args[0]);
    auto* b = o->GetComponent<engine::UiButton>();
    if (!b) return Fail(c, c.args[0] + " is not a button");
    if (!o->activeInHierarchy() || !b->enabled()) return Fail(c, c.args[0] + " is not active");
    if (!b->interactable || !b->GroupsInteractable())
      return Fail(c, c.args[0] + " is not interactable");
    if (engine.input().blocked() && !b->ignoresInputBlock)
      return Fail(c, "an advertisement covers the screen (click CloseAd first)");
    if (!b->Click()) return Fail(c, c.args[0] + " has no operation bound");
    return true;
  }
  if (c.name == "key") {
    const std::string& mode = c.args[1];
    if (mode == "down")
      engine.input().QueueKey(c.args[0], true);
    else if (mode == "up")
      engine.input().QueueKey(c.args[0], false);
    else if (mode == "tap")
      engine.input().QueueKeyTap(c.args[0]);
    else
      return Fail(c, "the second word must be down, up or tap");
    // Pointer buttons are keys of the same names for the input state.
    return true;
  }
  if (c.name == "press") {
    const std::string& action = c.args[0];
    const std::string& mode = c.args[1];
    if (!engine.input().actions().Has(action)) return Fail(c, "no action is named " + action);
    if (mode == "down")
      engine.input().QueueAction(action, true);
    else if (mode == "up")
      engine.input().QueueAction(action, false);
    else if (mode == "tap")
      engine.input().QueueActionTap(action);
    else
      return Fail(c, "the second word must be down, up or tap");
    return true;
  }
  if (c.name == "look") {
    double dx = 0, dy = 0;
    if (!number(0, &dx) || !number(1, &dy)) return true;
    engine.input().AddLook({static_cast<float>(dx), static_cast<float>(dy)});
    return true;
  }
  if (c.name == "tap") {
    double x = 0, y = 0;
    if (!number(0, &x) || !number(1, &y)) return true;
    if (!host.Touch(engine, static_cast<float>(x), static_cast<float>(y)))
      engine.input().QueueTap({static_cast<float>(x), static_cast<float>(y)});
    return true;
  }
  if (c.name == "expect-scene") {
    const std::string now = engine.HasActiveScene() ? engine.activeScene().name() : "(none)";
    if (now != c.args[0]) return Fail(c, "the active scene is " + now);
    return true;
  }
  if (c.name == "expect-text") {
    engine::GameObject* o = find(c.args[0]);
    if (!o) return Fail(c, "no object named " + c.args[0]);
    auto* text = o->GetComponent<engine::UiText>();
    if (!text) return Fail(c, c.args[0] + " has no text");
    if (text->text != c.rest) return Fail(c, c.args[0] + " shows \"" + text->text + "\"");
    return true;
  }
  if (c.name == "expect-active" || c.name == "expect-inactive") {
    engine::GameObject* o = find(c.args[0]);
    const bool want = c.name == "expect-active";
    if (!o) return want ? Fail(c, "no object named " + c.args[0]) : true;
    if (o->activeInHierarchy() != want)
      return Fail(c, c.args[0] + (want ? " is not active" : " is active"));
    return true;
  }
  if (c.name == "expect-interactable" || c.name == "expect-not-interactable") {
    engine::GameObject* o = find(c.args[0]);
    if (!o) return Fail(c, "no object named " + c.args[0]);
    auto* b = o->GetComponent<engine::UiButton>();
    if (!b) return Fail(c, c.args[0] + " is not a button");
    const bool want = c.name == "expect-interactable";
    if (b->interactable != want)
      return Fail(c, c.args[0] + (want ? " is not interactable" : " is interactable"));
    return true;
  }
  if (c.name == "expect-log") {
    if (engine::log::HistoryContainsSince(log_start_, c.rest)) return true;
    return Fail(c, "no log line contains \"" + c.rest + "\"");
  }
  if (c.name == "sky") {
    double hour = 0;
    if (!number(0, &hour)) return true;
    if (hour < 0 || hour > 24) return Fail(c, "the hour runs from 0 to 24");
    std::optional<sky::Weather> weather;
    if (c.args.size() > 1) {
      weather = sky::WeatherFromName(c.args[1]);
      if (!weather)
        return Fail(c, "'" + c.args[1] + "' is no weather (Clear, Overcast, Rain, Fog, Storm)");
    }
    auto* controller = engine.FindObjectOfType<sky::SkyController>();
    if (!controller) return Fail(c, "the scene has no sky");
    controller->PinHour(static_cast<float>(hour));
    if (weather) controller->ChangeWeather(*weather, 0);
    return true;
  }
  if (c.name == "screenshot") {
    std::string error;
    if (!host.Screenshot(c.args[0], &error)) return Fail(c, error);
    return true;
  }
  if (auto result = RunSurvivorCommand(c, engine)) return result->empty() || Fail(c, *result);
  return Fail(c, "unknown command");
}

}  // namespace app
