#pragma once
// The Back action (the Android back key; Escape on a desktop keyboard is the kit's pause) opens
// and closes the gameplay exit panel.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace mission {

class GameExitOnBack : public engine::Component {
 public:
  engine::Ref<engine::GameObject> GameExit;
  void OnUpdate() override;
};

}  // namespace mission
