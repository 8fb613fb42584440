#pragma once
// Tells the player, on the ad-break overlay, how long until the advertisement starts. It only
// reads the controller's countdown; the controller alone decides when the break ends.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

class AdBreakCountdown : public engine::Component {
 public:
  engine::Ref<engine::UiText> countdown;
  engine::Ref<engine::UiImage> progress;

  void OnUpdate() override;
};
