#pragma once
// The objects of a tag that the creatures of a scene hunt, gathered once an interval for all of
// them: a crowd of creatures each searching the whole scene for its targets would cost a search
// per creature, where the lower bound of a hunt knows its player outright. One roster per scene,
// on an object of its own that goes with the scene.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {
class Engine;
}

namespace survival {

class TargetRoster : public engine::Component {
 public:
  // The running scene's roster, made on first use.
  static TargetRoster& Of(engine::Engine& engine);

  // The active objects tagged `tag`, as found at most `interval` seconds of game time ago; at
  // once when one of those found went away or was switched off, and every frame while there is
  // none.
  const std::vector<engine::Ref<engine::GameObject>>& Tagged(const std::string& tag,
                                                             float interval);
  // How often a search of the scene ran (for tests and benchmarks).
  uint64_t searches() const { return searches_; }

 private:
  struct Entry {
    std::string tag;
    double next = 0;
    bool gathered = false;
    uint64_t searched_in = ~uint64_t{0};  // frame of the last search
    std::vector<engine::Ref<engine::GameObject>> objects;
  };
  std::vector<Entry> entries_;
  uint64_t searches_ = 0;
};

}  // namespace survival
