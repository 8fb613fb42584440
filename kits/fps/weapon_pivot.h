#pragma once
// Holds the weapons in front of the camera. With free-aim zooming on, holding the Aim action
// narrows the main camera's view for aiming.
#include "engine/component.h"

namespace fps {

class WeaponPivot : public engine::Component {
 public:
  bool freeAimZooming = false;
  float normalFieldOfView = 60.f;
  float zoomFieldOfView = 35.f;
  float zoomSpeed = 120.f;  // degrees of view per second

  void ToggleFreeAimZooming() { freeAimZooming = !freeAimZooming; }
  void OnUpdate() override;

 private:
  bool zoomed_ = false;
};

}  // namespace fps
