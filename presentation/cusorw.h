#pragma once
// Keeps the pointer free and visible in its scene: every frame it unlocks and shows the cursor
// through the touch kit, undoing any lock made elsewhere by the next frame.
#include "engine/component.h"

class cusorw : public engine::Component {
 public:
  void OnUpdate() override;
};
