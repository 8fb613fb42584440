#include "kits/survival/brain/creature_settings.h"

#include "engine/game_object.h"
#include "engine/navigation.h"
#include "kits/survival/brain/creature_animation.h"
#include "kits/survival/brain/creature_detection.h"
#include "kits/survival/brain/creature_movement.h"

namespace survival {

namespace {
template <class T>
T* Lookup(engine::Ref<T>& cache, engine::GameObject& o, bool children) {
  if (!cache) cache = children ? o.GetComponentInChildren<T>(true) : o.GetComponent<T>();
  return cache.get();
}
}  // namespace

CreatureDetection* CreatureSettings::Detection() {
  return Lookup(detection_, gameObject(), false);
}
CreatureMovement* CreatureSettings::Movement() {
  return Lookup(movement_, gameObject(), false);
}
CreatureAnimation* CreatureSettings::Animation() {
  return Lookup(animation_, gameObject(), true);
}
engine::AudioSource* CreatureSettings::AudioSource() {
  return Lookup(audio_, gameObject(), true);
}
engine::NavMeshAgent* CreatureSettings::Agent() {
  CreatureMovement* m = Movement();
  return m ? m->Agent() : gameObject().GetComponent<engine::NavMeshAgent>();
}

}  // namespace survival
