#pragma once
// A finish point's beacon as the player's palette has it: the level's own colours, or with the
// colour-blind safe palette the safe beacon colour and a diamond turning over the beam, so the
// way is shown by a shape as well as a colour. Follows the option at once.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace game {

class BeaconLook : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> ring, beam;
  engine::Ref<engine::GameObject> diamond;

  void OnUpdate() override;

 private:
  bool seen_ = false;
  engine::Color ring_color_, beam_color_;  // the level's own, kept for the plain palette
};

}  // namespace game
