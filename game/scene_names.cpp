#include "game/scene_names.h"

#include "session/scenes.h"

namespace game {

const std::vector<std::string>& SceneEnumNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int i = 0; i <= static_cast<int>(Scenes::GamePlay); ++i)
      n.emplace_back(ToString(static_cast<Scenes>(i)));
    return n;
  }();
  return names;
}

}  // namespace game
