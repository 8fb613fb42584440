#pragma once
// Makes a creature's animation react to damage: every loss of health that its hub accepts
// blends in the hit layer (layer 1) in proportion to the damage and fires the hit reaction.
#include "engine/ref.h"
#include "kits/survival/hub/entity_behaviour.h"
#include "kits/survival/hub/entity_event_hub.h"

namespace engine {
class Animator;
}

class AIAnimator : public survival_kit::EntityBehaviour {
 public:
  // The creature's animation controller, looked up on the same object when the component
  // starts.
  engine::Ref<engine::Animator> m_Animator;

  void OnStart() override;
  void OnDestroy() override;

 private:
  // The hub's health-change attempt calls its listeners only for changes it accepts.
  void OnAttempt_HealthChange(const survival_kit::HealthChangeData& data);

  engine::Ref<survival_kit::EntityEventHub> listening_;
};
