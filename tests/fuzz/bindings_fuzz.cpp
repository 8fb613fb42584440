// The input bindings table (content/input_bindings.json) as the game applies it at start. A
// table the loader refuses changes no binding, and the defaults play (as in every other target);
// a table it takes, however odd, drives a level: the survivor is put in play and every control
// the table binds is pressed and let go in turn, so each action the survivor, its HUD and the
// in-game menu read fires from what it now answers to.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/input_actions.h"
#include "engine/log.h"
#include "game/input_bindings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Enough for the shipped table (every action, three devices) and then some; a table may bind
// thousands of controls, and the presses are what a frame costs.
constexpr size_t kMaxControls = 96;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ew_fuzz::WithGame("input_bindings.json", ew_fuzz::AsText(data, size), [](engine::Engine& eng) {
    bool refused = false;
    {
      engine::LogCapture log;
      game::SetUpInput(eng);
      refused = log.Contains("Content input_bindings.json");
    }
    const engine::InputActions& actions = eng.input().actions();
    if (refused) {
      for (const std::string& name : actions.Names())
        if (actions.IsRebound(name)) ew_fuzz::Broken("a refused table rebound " + name);
      return;
    }
    ew_fuzz::StartLevel(eng, 1, /*survivor=*/true);
    // The controls of the pause and the back key last: the menu they open (and the
    // advertisement it may show) would hold back the presses after them.
    std::vector<std::string> names = actions.Names();
    std::stable_partition(names.begin(), names.end(), [](const std::string& name) {
      return name != engine::actions::kPause && name != engine::actions::kBack;
    });
    std::vector<std::string> controls;
    std::set<std::string> seen;
    for (const std::string& name : names)
      for (const engine::Binding& b : actions.BindingsOf(name))
        if (controls.size() < kMaxControls && seen.insert(b.control).second)
          controls.push_back(b.control);
    for (const std::string& control : controls) {
      eng.input().QueueKey(control, true);
      eng.Step(0.1f);
      eng.input().QueueKey(control, false);
      eng.Step(0.1f);
    }
    if (!eng.HasActiveScene()) ew_fuzz::Broken("no scene after the controls were pressed");
  });
  return 0;
}
