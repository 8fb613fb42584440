#pragma once
// A climbable edge: a trigger volume at the foot of a ledge's face. A character (anything with
// a CharacterController) that walks into it is lifted up the face and over the edge onto the
// top, `topHeight` above the volume's object, ending `inset` metres past where it stood along
// the volume's forward axis. One climb at a time; the climb runs on game time.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace fps {

class LedgeClimb : public engine::Component {
 public:
  float topHeight = 2.f;
  float inset = 1.2f;
  float climbSeconds = 0.7f;

  void OnTriggerEnter(engine::Collider& other) override;
  bool climbing() const { return climbing_; }

 private:
  engine::Routine Climb(engine::Ref<engine::GameObject> who);
  bool climbing_ = false;
};

}  // namespace fps
