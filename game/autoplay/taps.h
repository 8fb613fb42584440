#pragma once
// How the bots press buttons: by object name, only what a player could tap right now.
#include <string>

namespace engine {
class Engine;
class UiButton;
}  // namespace engine

namespace game {

// The named button when it is active, interactable and not covered by an advertisement.
engine::UiButton* Tappable(engine::Engine& engine, const std::string& name);
// Taps it (logging "autoplay: tap NAME"); false when it cannot be tapped.
bool Tap(engine::Engine& engine, const std::string& name);

}  // namespace game
