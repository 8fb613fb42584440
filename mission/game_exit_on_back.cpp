#include "mission/game_exit_on_back.h"

#include "engine/engine.h"
#include "engine/input.h"

namespace mission {

void GameExitOnBack::OnUpdate() {
  if (engine().input().Pressed(engine::actions::kBack))
    if (engine::GameObject* exit = GameExit.get()) exit->SetActive(!exit->activeSelf());
}

}  // namespace mission
