#include "session/game_actions.h"

#include <string>

namespace game_actions {

namespace {

engine::ActionSpec Button(std::string_view name, std::initializer_list<const char*> controls) {
  engine::ActionSpec spec{std::string(name), engine::ActionKind::Button, {}};
  for (const char* c : controls) spec.defaults.push_back({c});
  return spec;
}

}  // namespace

const std::vector<engine::ActionSpec>& All() {
  static const std::vector<engine::ActionSpec> specs = [] {
    std::vector<engine::ActionSpec> s = {
        Button(kCountKill, {"G", "Pad Back", "Touch CountKill"}),
        Button(kResetCreatures, {"O", "Pad RightStick", "Touch ResetCreatures"}),
        Button(kInventory, {"Tab", "I", "Pad DpadUp", "Touch Inventory"}),
        Button(kCrafting, {"K", "Pad DpadLeft", "Touch Crafting"}),
        Button(kBuildWheel, {"B", "Pad DpadRight", "Touch Build"}),
        Button(kRotatePiece, {"R", "Pad X", "Touch Rotate"}),
        Button(kHotbarNext, {"]", "Pad RightShoulder"}),
        Button(kHotbarPrevious, {"[", "Pad Y"}),
    };
    const char* keys[] = {"1", "2", "3", "4", "5", "6"};
    for (size_t i = 0; i < kHotbarSlots.size(); ++i)
      s.push_back(Button(kHotbarSlots[i], {keys[i]}));
    s.push_back(Button(kEat, {"F", "Pad DpadDown", "Touch Eat"}));
    // A bed is also used by looking at it and interacting, so the pad shares the button.
    s.push_back(Button(kSleep, {"Z", "Pad LeftShoulder", "Touch Sleep"}));
    return s;
  }();
  return specs;
}

std::vector<std::string_view> SurvivorActions() {
  std::vector<std::string_view> out = {kInventory,   kCrafting,   kBuildWheel,
                                       kRotatePiece, kHotbarNext, kHotbarPrevious};
  out.insert(out.end(), kHotbarSlots.begin(), kHotbarSlots.end());
  out.push_back(kEat);
  out.push_back(kSleep);
  return out;
}

void Declare(engine::InputActions& actions, std::string_view action) {
  for (const engine::ActionSpec& spec : All())
    if (spec.name == action) actions.Declare(spec);
}

void DeclareAll(engine::InputActions& actions) {
  for (const engine::ActionSpec& spec : All()) actions.Declare(spec);
}

}  // namespace game_actions
