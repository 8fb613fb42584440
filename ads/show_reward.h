#pragma once
// Shows the player what became of the last rewarded video, from the "reward" status that the ad
// controller stores, and marks the status as shown.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

class ShowReward : public engine::Component {
 public:
  engine::Ref<engine::UiText> Result;

  void OnStart() override;
  void OnUpdate() override;
  void ClearText();
};
