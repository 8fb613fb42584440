/*
 * Each frame, paints the ring and beam in either their remembered colours or the safe one, and
 * shows the diamond to match.
 */
#include "game/gameplay/beacon_look.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "session/marks_palette.h"
#include "session/player_options.h"

namespace game {

void BeaconLook::OnUpdate() {
  // Captured before the first write below; read later, these could already be the safe colour.
  if (!seen_) {
    seen_ = true;
    if (ring) ring_color_ = ring->color;
    if (beam) beam_color_ = beam->color;
  }
  const bool safe = player_options::Current().colourSafe;
  const engine::Color color = marks::Beacon(true);
  if (ring) ring->color = safe ? color : ring_color_;
  if (beam) beam->color = safe ? color : beam_color_;
  if (engine::GameObject* d = diamond.get()) {
    if (d->activeSelf() != safe) d->SetActive(safe);
    if (safe) {
      // A slow turn catches the eye from afar.
      const float yaw = static_cast<float>(engine().time().time) * 45.f;
      d->transform().SetLocalRotation(engine::FromEuler(0, yaw, 45));
    }
  }
}

}  // namespace game
