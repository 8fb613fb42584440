#pragma once
// Base of components that belong to any living entity (a creature, the player): the entity hub
// on the component's own object, else the nearest one up the parent chain, found on first use
// and kept.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "kits/survival/hub/entity_event_hub.h"

namespace survival_kit {

class EntityBehaviour : public engine::Component {
 public:
  EntityEventHub* Entity() {
    if (!hub_) hub_ = gameObject().GetComponentInParent<EntityEventHub>();
    return hub_.get();
  }

 private:
  engine::Ref<EntityEventHub> hub_;
};

}  // namespace survival_kit
