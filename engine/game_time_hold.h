#pragma once
// Holds game time (Engine::HoldGameTime) while it is live. On an overlay that covers the game,
// the game stands still for exactly as long as the overlay shows, however it is hidden or
// destroyed.
#include <string>

#include "engine/component.h"

namespace engine {

class GameTimeHold : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string holder_;
};

}  // namespace engine
