#pragma once
// Mouse, stick or touch look: yaw turns the body, pitch tilts the camera child, within limits.
// Reads the Look action (degrees of yaw and pitch asked for this frame); positive pitch looks
// down. The current angles are read back from the transforms every frame, so a spawn point's
// rotation given to the body is kept.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace fps {

class FirstPersonLook : public engine::Component {
 public:
  float sensitivity = 1.f;
  float minPitch = -80.f;
  float maxPitch = 80.f;
  engine::Ref<engine::GameObject> cameraObject;  // the child that pitches

  void OnUpdate() override;

  // Turns by the given degrees now (the input path; also what a cut-scene would use).
  void Turn(float yaw_degrees, float pitch_degrees);
  float pitch() const;
  float yaw() const;
};

}  // namespace fps
