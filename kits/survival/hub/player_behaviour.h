#pragma once
// Base of the kit's player components: the player hub on the component's own object, else the
// nearest one up the parent chain, found on first use and kept.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "kits/survival/hub/player_hub.h"

namespace survival_kit {

class PlayerBehaviour : public engine::Component {
 public:
  PlayerHub* Player() {
    if (!hub_) hub_ = gameObject().GetComponentInParent<PlayerHub>();
    return hub_.get();
  }

 private:
  engine::Ref<PlayerHub> hub_;
};

}  // namespace survival_kit
