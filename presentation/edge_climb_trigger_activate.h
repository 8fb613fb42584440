#pragma once
// Arms another trigger volume: as soon as anything enters this object's trigger, the box
// collider `triggerToActivate` is enabled. Who entered does not matter, leaving does nothing,
// and the collider is never switched off again from here.
#include "engine/component.h"
#include "engine/physics.h"
#include "engine/ref.h"

class EdgeClimbTriggerActivate : public engine::Component {
 public:
  engine::Ref<engine::Collider> triggerToActivate;

  void OnTriggerEnter(engine::Collider& other) override;
};
