#include "kits/survival/brain/creature_animation.h"

#include "engine/game_object.h"

namespace survival {

engine::Animator* CreatureAnimation::Animator() {
  if (!animator_) animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
  return animator_.get();
}

bool CreatureAnimation::HasParameter(const std::string& name) {
  engine::Animator* a = Animator();
  return a && a->HasParameter(name);
}

void CreatureAnimation::SetBool(const std::string& name, bool value) {
  if (HasParameter(name)) Animator()->SetBool(name, value);
}

void CreatureAnimation::SetFloat(const std::string& name, float value) {
  if (HasParameter(name)) Animator()->SetFloat(name, value);
}

void CreatureAnimation::SetTrigger(const std::string& name) {
  if (HasParameter(name)) Animator()->SetTrigger(name);
}

bool CreatureAnimation::GetBool(const std::string& name) {
  engine::Animator* a = Animator();
  return a && a->GetBool(name);
}

void CreatureAnimation::SetLayerWeight(int layer, float weight) {
  if (engine::Animator* a = Animator()) a->SetLayerWeight(layer, weight);
}

}  // namespace survival
