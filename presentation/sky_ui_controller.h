#pragma once
// Binds the sky's hour to a slider (the slider sets it, every frame) and, when a bar image is
// given, shows the progress of the current weather transition as the bar's horizontal scale.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"
#include "kits/sky/sky_controller.h"

class SkyUIController : public engine::Component {
 public:
  engine::Ref<sky::SkyController> skyController;  // empty: the scene's sky, found by type
  engine::Ref<engine::UiSlider> slider;
  engine::Ref<engine::UiImage> transitionBar;  // optional
  engine::Vec3 m_scale{1, 1, 1};

  void OnUpdate() override;
};
