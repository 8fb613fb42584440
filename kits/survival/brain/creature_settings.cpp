#include "kits/survival/brain/creature_settings.h"

#include "engine/game_object.h"
#include "engine/navigation.h"
#include "kits/survival/brain/creature_animation.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"

namespace survival {

namespace {
// Looked for once; a helper the creature lacks is not searched for again every frame.
template <class T>
T* Lookup(engine::Ref<T>& cache, bool& searched, engine::GameObject& o, bool children) {
  if (!searched) {
    cache = children ? o.GetComponentInChildren<T>(true) : o.GetComponent<T>();
    searched = true;
  }
  return cache.get();
}
}  // namespace

CreatureDetection* CreatureSettings::Detection() {
  return Lookup(detection_, searched_[0], gameObject(), false);
}
CreatureMovement* CreatureSettings::Movement() {
  return Lookup(movement_, searched_[1], gameObject(), false);
}
CreatureAnimation* CreatureSettings::Animation() {
  return Lookup(animation_, searched_[2], gameObject(), true);
}
engine::AudioSource* CreatureSettings::AudioSource() {
  return Lookup(audio_, searched_[3], gameObject(), true);
}
engine::NavMeshAgent* CreatureSettings::Agent() {
  CreatureMovement* m = Movement();
  return m ? m->Agent() : gameObject().GetComponent<engine::NavMeshAgent>();
}

}  // namespace survival
