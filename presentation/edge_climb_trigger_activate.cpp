#include "presentation/edge_climb_trigger_activate.h"

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider& /*other*/) {
  if (engine::Collider* c = triggerToActivate.get()) c->SetEnabled(true);
}
