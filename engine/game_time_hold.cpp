#include "engine/game_time_hold.h"

#include "engine/engine.h"

namespace engine {

void GameTimeHold::OnEnable() {
  // One name per component, so two overlays release each other's hold never.
  if (holder_.empty()) holder_ = gameObject().name() + "#" + std::to_string(order());
  engine().HoldGameTime(holder_);
}

void GameTimeHold::OnDisable() {
  engine().ReleaseGameTime(holder_);
}

}  // namespace engine
