#pragma once
// Registers the game's five scenes with the engine, under the names of `Scenes`, in the order of
// their values, so a scene's index is its `Scenes` value.
namespace engine {
class Engine;
}

namespace game {

void RegisterScenes(engine::Engine& engine);

}  // namespace game
