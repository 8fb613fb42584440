#pragma once
// The local player's hub, process-wide. Empty until someone asks: then the first player hub of
// the loaded scenes is taken and kept until it is destroyed.
#include "kits/survival/hub/player_hub.h"
#include "kits/survival/hub/scene_singleton.h"

namespace survival_kit {

class LocalPlayerRegistry {
 public:
  static PlayerHub* Get() { return SceneSingleton<PlayerHub>::Get(); }
  // Names the local player outright (a scene with several players).
  static void Set(PlayerHub* hub) { SceneSingleton<PlayerHub>::Set(hub); }
  static void Reset() { SceneSingleton<PlayerHub>::Reset(); }
};

}  // namespace survival_kit
