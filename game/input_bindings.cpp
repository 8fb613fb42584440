#include "game/input_bindings.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/input_actions.h"
#include "game/content_reader.h"
#include "session/game_actions.h"

namespace game {

namespace {

const std::pair<const char*, engine::AxisPart> kParts[] = {{"Up", engine::AxisPart::Up},
                                                           {"Down", engine::AxisPart::Down},
                                                           {"Left", engine::AxisPart::Left},
                                                           {"Right", engine::AxisPart::Right}};

}  // namespace

bool ApplyBindingsFile(engine::InputActions& actions, const std::string& relative) {
  ContentFile file(relative);
  if (!file.ok()) return false;
  ContentObject root = file.root();
  // Tried on a copy first, so a refused table changes nothing.
  engine::InputActions trial = actions;
  std::set<std::string> seen;
  for (ContentObject& entry : root.Array("Actions")) {
    std::string name;
    entry.Read("Name", name);
    const std::optional<engine::ActionKind> kind = actions.KindOf(name);
    if (!kind) {
      entry.Fail("Name", "'" + name + "' names no action");
      continue;
    }
    if (!seen.insert(name).second) {
      entry.Fail("Name", "'" + name + "' is bound twice");
      continue;
    }
    std::vector<engine::Binding> bindings;
    if (*kind == engine::ActionKind::Button) {
      std::vector<std::string> controls;
      entry.Read("Controls", controls);
      for (std::string& c : controls) bindings.push_back({std::move(c)});
    } else if (*kind == engine::ActionKind::Axis) {
      for (const auto& [member, part] : kParts) {
        std::vector<std::string> controls;
        entry.Read(member, controls);
        for (std::string& c : controls) bindings.push_back({std::move(c), part});
      }
    }
    entry.Finish();
    std::string why;
    if (!trial.Rebind(name, std::move(bindings), &why)) entry.Fail("Name", why);
  }
  root.Finish();
  if (!file.ok()) return false;
  actions = std::move(trial);
  return true;
}

void SetUpInput(engine::Engine& engine) {
  engine::InputActions& actions = engine.input().actions();
  game_actions::DeclareAll(actions);
  ApplyBindingsFile(actions, kInputBindingsFile);
}

}  // namespace game
