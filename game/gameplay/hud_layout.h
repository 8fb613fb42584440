#pragma once
// Where the gameplay HUD's corner pieces, messages and tutorial go for the screen's shape, in
// play, clear of the touch controls below and of the banner that play keeps at the top edge:
// the pause button and the timer in the top corners, the instruction under the banner, the kill
// counter and the character's badge down the left, the out-of-range note small under the aim
// point, tutorial messages in a box in the middle. Found by name once the HUD is built.
namespace engine {
class Scene;
}

namespace game {

void AddHudLayout(engine::Scene& scene);

}  // namespace game
