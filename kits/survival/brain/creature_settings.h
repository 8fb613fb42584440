#pragma once
// Where a creature's brain and actions find the creature's helpers: detection, movement,
// animation and its voice. Each is looked up on the creature's object (animation and voice also
// among its children) the first time it is asked for, so a creature is put together before its
// brain first runs.
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class NavMeshAgent;
}

namespace survival {

class CreatureDetection;
class CreatureMovement;
class CreatureAnimation;

class CreatureSettings : public engine::Component {
 public:
  CreatureDetection* Detection();
  CreatureMovement* Movement();
  CreatureAnimation* Animation();
  engine::AudioSource* AudioSource();
  engine::NavMeshAgent* Agent();

 private:
  engine::Ref<CreatureDetection> detection_;
  engine::Ref<CreatureMovement> movement_;
  engine::Ref<CreatureAnimation> animation_;
  engine::Ref<engine::AudioSource> audio_;
  bool searched_[4] = {false, false, false, false};
};

}  // namespace survival
