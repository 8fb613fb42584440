#pragma once
// What each kind of world piece looks like and what it blocks: huts of planks under thatch,
// campfires in a ring of stones with flames, smoke and embers, trees and rocks from the
// generated models, crates, logs, fences, signposts, and the finish points' beacons. Each is
// recognisable from across a clearing by its shape, not only its colour.
#include <string>

#include "game/gameplay/level_content.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// The piece under `world`, named after its content Name or its Kind, standing at `position`
// (the ground's height already added).
engine::GameObject& BuildPiece(engine::Scene& scene, engine::GameObject& world,
                               const WorldPiece& piece);

// The glowing marker of a finish point (child of `point`, whose trigger the caller makes).
void BuildBeacon(engine::Scene& scene, engine::GameObject& point, const FinishPointContent& c);

// The marker over an item the player is to find (child of the item's piece).
void MarkItem(engine::Scene& scene, engine::GameObject& item);

}  // namespace game
