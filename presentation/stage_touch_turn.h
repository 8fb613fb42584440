#pragma once
// Turns a stage's CameraRotation with one finger, as players of touch screens expect: a drag
// that starts on the stage (not on a widget) turns the pivot by the same rule and rate as a
// drag with the secondary pointer button. The mouse's primary button never turns it, and two
// fingers do not either.
#include "engine/component.h"
#include "engine/ref.h"
#include "presentation/camera_rotation.h"

class StageTouchTurn : public engine::Component {
 public:
  engine::Ref<CameraRotation> rotation;

  // Runs before the orbit's late step, so the turn shows in the same frame.
  void OnUpdate() override;
  bool dragging() const { return dragging_; }

 private:
  bool dragging_ = false;
};
