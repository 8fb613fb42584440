#include "engine/animator.h"

namespace engine {

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::ConsumeTrigger(const std::string& name) {
  return triggers_.erase(name) > 0;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

float Animator::GetLayerWeight(int layer) const {
  auto it = weights_.find(layer);
  return it == weights_.end() ? (layer == 0 ? 1.f : 0.f) : it->second;
}

}  // namespace engine
