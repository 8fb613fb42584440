#pragma once
// Lets the player set a slider by hand: a press on it (a finger or the primary button, with a
// little room around it for thumbs) takes it, and until the release the value follows the
// pointer along the slider.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

class SliderDrag : public engine::Component {
 public:
  engine::Ref<engine::UiSlider> slider;

  void OnUpdate() override;
  // True from the press on the slider to its release.
  bool dragging() const { return dragging_; }
  // The player changed the value this frame.
  bool changed() const { return changed_; }

 private:
  bool dragging_ = false;
  bool changed_ = false;
};
