#pragma once
// A finish point's beacon as the player's palette has it: the ring and the beam in the beacon
// colour, and with the colour-blind safe palette a diamond turning over the beam, so the way is
// shown by a shape as well as a colour. Follows the option at once.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace game {

class BeaconLook : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> ring, beam;
  engine::Ref<engine::GameObject> diamond;

  void OnUpdate() override;
};

}  // namespace game
