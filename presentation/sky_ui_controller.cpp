#include "presentation/sky_ui_controller.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"

void SkyUIController::OnUpdate() {
  sky::SkyController* sky = skyController.get();
  if (!sky) sky = engine().FindObjectOfType<sky::SkyController>();
  engine::UiSlider* s = slider.get();
  if (!sky || !s) return;  // nothing to drive, or nothing to drive it with
  sky->SetHour(s->value());
  if (engine::UiImage* bar = transitionBar.get()) {
    m_scale = engine::Vec3{sky->weatherTransitionProgress(), 1, 1};
    bar->transform().SetLocalScale(m_scale);
  }
}
