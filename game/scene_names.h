#pragma once
// The names of `Scenes` in value order, for reading scene fields from content.
#include <string>
#include <vector>

namespace game {

const std::vector<std::string>& SceneEnumNames();

}  // namespace game
