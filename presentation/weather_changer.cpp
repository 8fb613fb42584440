#include "presentation/weather_changer.h"

#include "engine/engine.h"
#include "kits/sky/sky_controller.h"

void Weather_changer::OnUpdate() {
  if (Timess > 24) {
    Timess = 0;
    return;
  }
  Timess = Timess + engine().time().deltaTime * SpeedC;
  // Looked up every frame: the sky may come and go with the level.
  if (auto* sky = engine().FindObjectOfType<sky::SkyController>()) sky->SetHour(Timess);
}
