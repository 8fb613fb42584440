#include "game/gameplay/beacon_look.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "session/marks_palette.h"
#include "session/player_options.h"

namespace game {

void BeaconLook::OnUpdate() {
  const bool safe = player_options::Current().colourSafe;
  const engine::Color color = marks::Beacon(safe);
  if (ring) ring->color = color;
  if (beam) beam->color = color;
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
